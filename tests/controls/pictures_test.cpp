// The project pictures: each loads once, keeps its identity, and a missing file gives no picture
// and is tried again.

#include "controls/layout_builder.h"
#include "platform/ui/controls.h"
#include "platform/ui/pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// Checks that a picture registry loads a picture on first request and hands out the same object
// from then on. Controls built from layout text hold that very object, so tests and program code
// can tell which picture is shown by comparing pointers. The shared registry serves the first two
// tests; the last one makes its own over an empty folder, to see a file appear between two
// requests.
TEST(Pictures, EveryPictureLoadsOnceAndKeepsItsIdentity)
{
    std::set<Picture*> seen;
    for (const auto& [name, file] : PictureRegistry::table()) {
        SCOPED_TRACE(name.toStdString());
        Picture* first = projectPicture(name);
        ASSERT_NE(first, nullptr) << file.toStdString();
        EXPECT_GT(first->width(), 0);
        EXPECT_EQ(projectPicture(name), first);
        // Counted after two requests, so a second load would show here.
        EXPECT_EQ(pictureRegistry().loads(name), 1);
        EXPECT_TRUE(seen.insert(first).second) << "shared with another name";
    }
    // The set holds pointers, so 31 entries mean 31 distinct objects, one for each name in the
    // table.
    EXPECT_EQ(seen.size(), 31u);
    // The accessors hand out the same objects.
    EXPECT_EQ(pictures::Kugelblau1(), projectPicture(QStringLiteral("Kugelblau1")));
    EXPECT_EQ(pictures::summe1(), projectPicture(QStringLiteral("summe1")));
    EXPECT_EQ(pictures::LampeRot(), pictures::Kugelrot2());
    EXPECT_NE(pictures::Kugelblauweis(), pictures::Kugelweissblau());
}

TEST(Pictures, AControlHoldsTheRegistryObject)
{
    Form form;
    LayoutBuilder::build(form,
                         layout::parse(QStringLiteral("Niv(3) Canvas Width=14 Height=14 Backdrop=picture:Kugelblau1\n"
                                                      "NS1(0) BevelButton Width=27 Height=22 Icon=picture:rose\n"),
                                       QStringLiteral("marks.txt")));
    // The layout text writes the name as Niv, so this lookup also shows that case does not matter;
    // 3 is the index in brackets.
    auto& marker = form.control<Canvas>(QStringLiteral("niv"), 3);
    EXPECT_EQ(marker.backdrop(), pictures::Kugelblau1());
    marker.setBackdrop(pictures::Kugelweiss1());
    EXPECT_NE(marker.backdrop(), pictures::Kugelblau1());
    auto& grade = form.control<BevelButton>(QStringLiteral("NS1"), 0);
    EXPECT_EQ(grade.icon(), pictures::rose());
    EXPECT_NE(grade.icon(), pictures::grau());
    // A second picture from the same file is another object.
    Picture copy(pictures::rose()->image());
    EXPECT_NE(&copy, pictures::rose());
}

TEST(Pictures, AMissingFileGivesNoPictureAndIsTriedAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PictureRegistry registry(folder.path());
    EXPECT_EQ(registry.get(QStringLiteral("rose")), nullptr);
    EXPECT_EQ(registry.get(QStringLiteral("rose")), nullptr);
    // Failed attempts do not count as loads, and the null result is not remembered, so the file
    // copied in next is found.
    EXPECT_EQ(registry.loads(QStringLiteral("rose")), 0);

    ASSERT_TRUE(QFile::copy(QStringLiteral(":/pictures/rose.png"), folder.filePath(QStringLiteral("rose.png"))));
    Picture* rose = registry.get(QStringLiteral("rose"));
    ASSERT_NE(rose, nullptr);
    EXPECT_EQ(registry.get(QStringLiteral("rose")), rose);
    EXPECT_EQ(registry.loads(QStringLiteral("rose")), 1);
    EXPECT_NE(rose, pictures::rose()); // another registry, another object

    // A name outside the table throws, unlike a known name whose file is absent, which gives null.
    EXPECT_THROW(registry.get(QStringLiteral("Rosa")), RuntimeException);
}

} // namespace
