// The version check against a local update server: current and older index dates, the offer of
// a newer version and its answers, an index that gives no date, an error status, a server that
// never answers, the start-up check and the program's own date.

#include "update_fixture.h"

#include <QElapsedTimer>

namespace {

// Each row holds a key, the index text and the value cut out of it. The value comes back
// untouched: line breaks stay, an escaped character is not decoded, and of two version33 entries
// the first counts. Tag names match in upper or lower case but only as a whole, so a version333
// tag does not serve for version33.
TEST(ParseKey, TakesTheTextBetweenTheFirstTags)
{
    struct Row {
        const char* key;
        QString text;
        QString value;
    };
    const Row rows[] = {
        {"version33", QStringLiteral("<version33>01.02.2020</version33>"), QStringLiteral("01.02.2020")},
        {"name33", QStringLiteral("vorher<name33>\n Version 2 \r\n</name33>nachher"),
         QStringLiteral("\n Version 2 \r\n")},
        {"name33", QStringLiteral("<name33></name33>"), QString()},
        {"version33", QStringLiteral("<version33>01.03.2020</version33><version33>01.04.2020</version33>"),
         QStringLiteral("01.03.2020")},
        {"url35", QStringLiteral("<url33>a</url33><url35>b</url35>"), QStringLiteral("b")},
        {"version33", QStringLiteral("<version333>x</version333><version33>y</version33>"), QStringLiteral("y")},
        {"name33", QStringLiteral("<name33>&lt;b&gt;</name33>"), QStringLiteral("&lt;b&gt;")},
        {"version33", QStringLiteral("<VERSION33>02.02.2020</Version33>"), QStringLiteral("02.02.2020")},
        // No value without both tags, nor when the first closing tag comes first.
        {"version33", QStringLiteral("02.02.2020</version33>"), QString()},
        {"version33", QStringLiteral("<version33>02.02.2020"), QString()},
        {"version33", QStringLiteral("</version33>x<version33>02.02.2020</version33>"), QString()},
        {"version33", QString(), QString()},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ParseKey(QString::fromLatin1(r.key), r.text), r.value) << r.text.toStdString();
}

TEST(VersionDate, ReadsDayMonthYear)
{
    EXPECT_EQ(parseVersionDate(QStringLiteral("01.02.2020")), QDate(2020, 2, 1));
    EXPECT_EQ(parseVersionDate(QStringLiteral("1.2.2020")), QDate(2020, 2, 1));
    // ParseKey leaves surrounding blanks and line breaks in the value, so the date reader has to
    // put up with them.
    EXPECT_EQ(parseVersionDate(QStringLiteral(" 15.03.2020\r\n")), QDate(2020, 3, 15));
    // Each of these has to give an invalid date: 29.02.2019 because 2019 was no leap year,
    // 01.02.2020x because of what follows the year, and the negative years although QDate itself
    // can hold dates before year 1.
    for (const char* bad :
         {"", "2020-02-02", "32.01.2020", "29.02.2019", "01.02.", "01.02.2020x", "Version 2", "01.03.-2021", "1.3.-1"})
        EXPECT_FALSE(parseVersionDate(QString::fromLatin1(bad)).isValid()) << bad;
}

TEST_F(UpdateTest, AnIndexDateNotAfterTheOwnDateSaysTheVersionIsCurrent)
{
    // The first date marks the boundary: an index with 01.02.2020 still counts as current, while
    // other tests here get an offer for 02.02.2020. The other two are older, the last one without
    // leading zeros.
    for (const char* date : {"01.02.2020", "31.01.2020", "1.1.2019"}) {
        SCOPED_TRACE(date);
        recorded.clear();
        serveIndex(indexText(QString::fromLatin1(date)));
        server.requests.clear();
        // The round before left the window closed; unless it is shown again, the expectation that
        // the check closes it would hold without the check doing anything.
        about->show();

        EXPECT_EQ(check(), UpdateCheckResult::Current);
        EXPECT_EQ(server.requests, QStringList{QStringLiteral("GET /autoupdate/index.txt")});
        EXPECT_EQ(recorded.messages(), std::vector<QString>{QStringLiteral("Sie benutzen die aktuelle Version.")});
        EXPECT_EQ(count(QStringLiteral("ask")), 0);
        EXPECT_FALSE(aboutOpen());
        EXPECT_FALSE(globalsModule.start);
        EXPECT_EQ(startWindows, 0);
    }
}

TEST_F(UpdateTest, AnIndexWithoutADateGivesNoInformation)
{
    struct Row {
        const char* what;
        QByteArray body;
        int status;
    };
    // The last two rows carry a good, newer date, so nothing but the status 404 or 500 can turn
    // them into NoInformation. The others arrive with status 200 and fail on the text: no complete
    // version33 pair, or a value that is no calendar date.
    const Row rows[] = {
        {"empty", QByteArray(), 200},
        {"no version33", "<name33>Version 2</name33><url35>http://127.0.0.1:1/a.zip</url35>", 200},
        {"not a date", indexText(QStringLiteral("2020-02-02")), 200},
        {"no such day", indexText(QStringLiteral("32.01.2020")), 200},
        {"open tag only", "<version33>02.02.2020", 200},
        {"error page", indexText(QStringLiteral("02.02.2020")), 404},
        {"server failure", indexText(QStringLiteral("02.02.2020")), 500},
    };
    for (bool atStart : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (atStart ? " at start" : ""));
            recorded.clear();
            serveIndex(r.body, r.status);
            globalsModule.start = atStart;
            about->show();

            EXPECT_EQ(check(), UpdateCheckResult::NoInformation);
            EXPECT_EQ(recorded.messages(), std::vector<QString>{QStringLiteral("Keine Information vorhanden.")});
            EXPECT_EQ(count(QStringLiteral("ask")), 0);
            EXPECT_FALSE(aboutOpen());
            // The flag keeps its value, so a start-up check that learnt nothing stays pending
            // until a later check finds the version current.
            EXPECT_EQ(globalsModule.start, atStart);
            EXPECT_EQ(startWindows, 0);
        }
    }
}

TEST_F(UpdateTest, NoServerOrNoAnswerWithinTheTimeOutGivesNoInformation)
{
    // Nobody listens.
    updateSettings().server = QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort());
    EXPECT_EQ(check(), UpdateCheckResult::NoInformation);
    EXPECT_EQ(recorded.messages(), std::vector<QString>{QStringLiteral("Keine Information vorhanden.")});
    EXPECT_FALSE(aboutOpen());

    // The server takes the request and never answers: the time-out ends the wait.
    recorded.clear();
    about->show();
    updateSettings().server = server.base();
    updateSettings().timeoutMs = 300;
    LocalHttpServer::Answer silent;
    silent.silent = true;
    server.answer("/autoupdate/index.txt", silent);
    // The check returns at all only because the time-out ends the wait; it cannot end sooner,
    // however fast the machine (a loaded machine only makes it later).
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(check(), UpdateCheckResult::NoInformation);
    // The bound lies 50 ms below the 300 ms time-out, which leaves room for a timer that fires
    // slightly early.
    EXPECT_GE(clock.elapsed(), 250);
    // The list was not cleared since the test began: the first check went to a closed port and
    // left no entry here, so one request also means that the second check did not try again.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(recorded.messages(), std::vector<QString>{QStringLiteral("Keine Information vorhanden.")});
    EXPECT_FALSE(aboutOpen());
}

TEST_F(UpdateTest, TheStartUpCheckShowsTheStartWindowSilentlyWhenTheVersionIsCurrent)
{
    serveIndex(indexText(QStringLiteral("01.02.2020")));
    globalsModule.start = true;
    EXPECT_EQ(check(), UpdateCheckResult::CurrentAtStart);
    EXPECT_TRUE(recorded.calls.empty());
    EXPECT_FALSE(aboutOpen());
    EXPECT_EQ(startWindows, 1);
    // The check has used up the flag. That is why the next one, with the same index, reports
    // Current with a message and leaves the window count at 1.
    EXPECT_FALSE(globalsModule.start);

    // A later check from the menu says so in a message.
    about->show();
    EXPECT_EQ(check(), UpdateCheckResult::Current);
    EXPECT_EQ(recorded.messages(), std::vector<QString>{QStringLiteral("Sie benutzen die aktuelle Version.")});
    EXPECT_EQ(startWindows, 1);
}

// The start flag, not the caller, decides how a current version is reported. The first check fails
// and leaves it set, so the second, though it stands for a menu call, ends silently with
// CurrentAtStart, asks for the start window and clears the flag.
TEST_F(UpdateTest, AfterAStartUpCheckWithoutAnswerALaterCurrentCheckShowsTheStartWindow)
{
    updateSettings().server = QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort());
    globalsModule.start = true;
    EXPECT_EQ(check(), UpdateCheckResult::NoInformation);
    EXPECT_EQ(startWindows, 0);
    EXPECT_TRUE(globalsModule.start);

    // The server is back; the check from the menu finds the version current.
    recorded.clear();
    updateSettings().server = server.base();
    serveIndex(indexText(QStringLiteral("31.01.2020")));
    about->show();
    EXPECT_EQ(check(), UpdateCheckResult::CurrentAtStart);
    EXPECT_TRUE(recorded.calls.empty());
    EXPECT_EQ(startWindows, 1);
    EXPECT_FALSE(globalsModule.start);
    EXPECT_FALSE(aboutOpen());
}

// The index holds two version33 entries, and the first, 15.03.2020, has to win over 01.01.2030.
// Its text is written as adjacent literals because a hex escape takes in every hex digit that
// follows: without the break after \xA4, the c of the next piece would become part of the escape.
TEST_F(UpdateTest, ANewerVersionIsOfferedWithinTheAboutWindowAndAbbruchEndsTheCheck)
{
    // The entries in another order, among other text.
    serveIndex("Stand: heute\r\n<description33>Neue F\xC3\xA4"
               "cher</description33>\n<url35>"
               "http://127.0.0.1:1/QuendoraProMac.zip</url35>\n<version33>15.03.2020</version33>"
               "<name33>Version 2</name33>\n<version33>01.01.2030</version33>");
    for (bool atStart : {false, true}) {
        SCOPED_TRACE(atStart);
        recorded.clear();
        globalsModule.start = atStart;
        const std::shared_ptr<cAutoUpdate> checker = cAutoUpdate::create();
        recorded.answers = {DialogButton::Cancel};
        EXPECT_EQ(checker->CheckVersion(*about, [this] { ++startWindows; }), UpdateCheckResult::NewerOffered);

        ASSERT_EQ(recorded.calls.size(), 1u);
        const RecordingUi::Call& offer = recorded.calls[0];
        EXPECT_EQ(offer.kind, QStringLiteral("ask"));
        EXPECT_EQ(offer.dialog.message, QStringLiteral("Update verfügbar"));
        EXPECT_EQ(offer.dialog.explanation, QStringLiteral("Version 2\nVersion: 15.03.2020\n\nNeue Fächer"));
        EXPECT_EQ(offer.dialog.actionCaption, QStringLiteral("Update laden"));
        EXPECT_EQ(offer.dialog.cancelCaption, QStringLiteral("Abbruch"));
        EXPECT_TRUE(offer.dialog.title.isEmpty());
        EXPECT_TRUE(offer.dialog.alternateCaption.isEmpty());
        EXPECT_EQ(offer.dialog.parent, about.data());

        EXPECT_EQ(checker->UpdateVersion, QStringLiteral("15.03.2020"));
        EXPECT_EQ(checker->UpdateName, QStringLiteral("Version 2"));
        EXPECT_EQ(checker->UpdateDescription, QStringLiteral("Neue Fächer"));
        EXPECT_EQ(checker->UpdateURL, QStringLiteral("http://127.0.0.1:1/QuendoraProMac.zip"));
        // "Abbruch": no folder dialog, no download, the About window stays, start unchanged.
        EXPECT_TRUE(aboutOpen());
        EXPECT_EQ(wAutoUpdate::existing(), nullptr);
        EXPECT_FALSE(checker->isDownloading());
        EXPECT_EQ(globalsModule.start, atStart);
        EXPECT_EQ(startWindows, 0);
    }
    EXPECT_TRUE(globalsModule.DownloadPfad.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(programDir.path()).filePath(QStringLiteral("Quendora.pref"))));
}

TEST_F(UpdateTest, AnOfferWithoutNameDescriptionOrAddressShowsWhatTheIndexGives)
{
    serveIndex("<version33>02.02.2020</version33>");
    EXPECT_EQ(check(), UpdateCheckResult::NewerOffered);
    ASSERT_EQ(count(QStringLiteral("ask")), 1);
    // A missing entry counts as empty text and its line stays in place: the empty name leaves a
    // leading line break, the empty description nothing after the blank line. The date alone is
    // enough for an offer.
    EXPECT_EQ(recorded.calls[0].dialog.explanation, QStringLiteral("\nVersion: 02.02.2020\n\n"));
    EXPECT_TRUE(aboutOpen());
}

TEST_F(UpdateTest, AnOwnVersionDateThatIsNoDateEndsTheCheckBeforeAnyRequest)
{
    // The index offers a newer date and the server would answer, so the empty request list below
    // shows that the check stopped at its own date and not for want of a server.
    serveIndex(indexText(QStringLiteral("02.02.2020")));
    updateSettings().versionDate = QStringLiteral("kein Datum");
    globalsModule.start = true;
    EXPECT_EQ(check(), UpdateCheckResult::NotChecked);
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(recorded.calls.empty());
    EXPECT_TRUE(aboutOpen());
    EXPECT_TRUE(globalsModule.start);
    EXPECT_EQ(startWindows, 0);
}

} // namespace
