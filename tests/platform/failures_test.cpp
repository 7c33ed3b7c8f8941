/*
 * Checks how exceptions become user messages, where the bounded containers stop accepting an
 * index, and how the recording UI answers. ScopedUi makes a RecordingUi the target of ui(), so the
 * tests read back what would have been shown.
 */
#include "platform/arrays.h"
#include "platform/failures.h"
#include "platform/ui_service.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Failures, HandlerShowsClassNameAndPlaceOnly)
{
    RecordingUi rec;
    ScopedUi scope(rec);
    // The exception's own text must not reach the user, only class and place.
    HandleException(IOException(QStringLiteral("secret detail")), QStringLiteral("Hauptprogramm"));
    HandleException(OutOfBoundsException(), QStringLiteral("Hauptprogramm"));
    // std::out_of_range derives from std::logic_error but has its own name here, so the narrower
    // type must be recognised first.
    HandleException(std::out_of_range("x"), QStringLiteral("Hauptprogramm"));
    HandleException(std::logic_error("x"), QStringLiteral("Hauptprogramm"));
    HandleException(NilObjectException(), QStringLiteral("Hauptprogramm"));
    ASSERT_EQ(rec.messages().size(), 5U);
    EXPECT_EQ(rec.messages()[0], QStringLiteral("IOException in Hauptprogramm"));
    EXPECT_EQ(rec.messages()[1], QStringLiteral("OutOfBoundsException in Hauptprogramm"));
    EXPECT_EQ(rec.messages()[2], QStringLiteral("OutOfBoundsException in Hauptprogramm"));
    EXPECT_EQ(rec.messages()[3], QStringLiteral("RuntimeException in Hauptprogramm"));
    EXPECT_EQ(rec.messages()[4], QStringLiteral("NilObjectException in Hauptprogramm"));
}

TEST(Failures, BoundedArrayReportsIndexOutsideItsBounds)
{
    BoundedArray<int, 5> a;
    a[0] = 1;
    // The bound is itself a valid index: 0 to 5, six elements.
    a[5] = 2;
    EXPECT_THROW(a[6], OutOfBoundsException);
    EXPECT_THROW(a[-1], OutOfBoundsException);
    BoundedMatrix<int, 30, 13> m;
    m(30, 13) = 4;
    EXPECT_EQ(m(30, 13), 4);
    EXPECT_THROW(m(31, 0), OutOfBoundsException);
    // Each index is checked against its own bound; column 14 must not run over into the next row.
    EXPECT_THROW(m(0, 14), OutOfBoundsException);
}

TEST(UiServiceDouble, RecordsCallsAndAnswersFromQueues)
{
    RecordingUi rec;
    ScopedUi scope(rec);
    rec.answers.push_back(DialogButton::Action);
    rec.paths.push_back(QStringLiteral("/tmp/x.txt"));
    EXPECT_EQ(ui().ask({{}, QStringLiteral("Frage?"), {}, QStringLiteral("Ja"), QStringLiteral("Nein"), {}}),
              DialogButton::Action);
    // With the queue used up, a question counts as cancelled and a path comes back empty.
    EXPECT_EQ(ui().ask({}), DialogButton::Cancel);
    EXPECT_EQ(ui().openFile({QStringLiteral("Titel"), {}, {}, {}, {}, {}}), QStringLiteral("/tmp/x.txt"));
    EXPECT_EQ(ui().selectFolder({}), QString());
    ASSERT_EQ(rec.calls.size(), 4U);
    EXPECT_EQ(rec.calls[0].dialog.actionCaption, QStringLiteral("Ja"));
    EXPECT_EQ(rec.calls[2].kind, QStringLiteral("open"));
    EXPECT_EQ(rec.calls[2].text, QStringLiteral("Titel"));
}
