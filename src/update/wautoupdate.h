#pragma once
// The download progress window: the new version's name in bold, a progress bar, the megabytes
// received of the total and a button "Abbruch" that stops the download and closes the window.
// It has no logic of its own beyond keeping the downloading object (Updater) and stopping it;
// the downloading object writes the title, the progress and the error text and closes the
// window when the archive is complete. There is at most one progress window; it opens at the
// platform's default place, without a parent, and nobody waits for it.
//
// Closing the window in any way stops the download it shows, so no report of that transfer
// can arrive afterwards; destroying the window releases Updater.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <memory>

class cAutoUpdate;

class wAutoUpdate : public Form {
    Q_OBJECT
public:
    wAutoUpdate();
    ~wAutoUpdate() override;

    // The open progress window, or a new one, shown at once.
    static wAutoUpdate& instance();
    // The open progress window, or nullptr.
    static wAutoUpdate* existing();

    // Keeps updater as the window's downloading object, letting go of the one kept before.
    void Associate(std::shared_ptr<cAutoUpdate> updater);
    const std::shared_ptr<cAutoUpdate>& Updater() const { return m_updater; }

    ProgressBar& pbDownload() const { return control<ProgressBar>(QStringLiteral("pbDownload")); }
    Label& stTitle() const { return control<Label>(QStringLiteral("stTitle")); }
    Label& stProgress() const { return control<Label>(QStringLiteral("stProgress")); }
    PushButton& btnCancel() const { return control<PushButton>(QStringLiteral("btnCancel")); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void btnCancel_Action(PushButton& button);

    std::shared_ptr<cAutoUpdate> m_updater;
    bool m_closed = false;
};
