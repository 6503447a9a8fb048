/*
 * Checks the how-to-play screen: nine hint pages in a fixed order, each showing a picture from the
 * resource manager and a text from the string table. The ">" and "<" buttons step through the
 * pages and wrap at both ends. The fixture opens a 480 x 640 window in SetUp; tests that need
 * other window sizes, or an asset tree missing one file, call open again. Pages are checked
 * through the widgets named "ImagePanel" and "DescriptionLabel" and an "n / 9" readout. Layout is
 * checked as absolute rectangles measured against the sizer's row height, and drawing as captured
 * pixels. A missing first picture must make construction throw.
 */
#include "screens/AppStateTutorial.hpp"

#include "framework/Exception.hpp"
#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "gui/Texture.hpp"
#include "support/ScreenTestFixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace
{

namespace fs = std::filesystem;

// Pairs each page's picture resource id with the string id of its text.
struct HintPage
{
    const char* picture;
    StringId text;
};

// The array order is the page order. Index 6 is the diamonds page and index 8 the vaccine page,
// and the language test spells out both texts.
const std::array<HintPage, 9> hintPages{{
    {"skip.png", StringId::TutorialSkip},
    {"take.png", StringId::TutorialTake},
    {"attack.png", StringId::TutorialAttack},
    {"combine.png", StringId::TutorialCombine},
    {"heal.png", StringId::TutorialHeal},
    {"discard.png", StringId::TutorialDiscard},
    {"diamonds.png", StringId::TutorialDiamonds},
    {"ammo.png", StringId::TutorialAmmo},
    {"vaccine.png", StringId::TutorialVaccine},
}};

class TutorialTest : public hedtest::ScreenTestFixture
{
protected:
    void SetUp() override
    {
        ScreenTestFixture::SetUp();
        // Opening is skipped when the base set-up already failed fatally, leaving that failure as
        // the one reported.
        if (!HasFatalFailure())
            open(windowSize);
    }

    static inline const sf::Vector2u windowSize{480, 640};

    template <typename T> std::shared_ptr<T> named(const std::string& name)
    {
        // A missing widget is reported with its name, and the null pointer is still returned.
        auto widget = container().gui.get<T>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    // The page shown: its readout, picture and text in the current language.
    void expectPage(std::size_t index)
    {
        // The trace and the readout count from 1, while the index counts from 0.
        SCOPED_TRACE(testing::Message() << "page " << index + 1);
        EXPECT_EQ(pageReadout(), std::to_string(index + 1) + " / 9");
        // The textures are compared by identity: the panel must show the very texture the resource
        // manager holds under the page's file name.
        EXPECT_TRUE(named<gui::Panel>("ImagePanel")->getRenderer()->getTextureBackground() ==
                    container().resourceManager.get<gui::Texture>(hintPages[index].picture));
        EXPECT_EQ(named<gui::Label>("DescriptionLabel")->getText(),
                  container().strings.get(hintPages[index].text));
    }

    // The tree, linked file by file into a folder of the test's own, without `leftOut`.
    fs::path assetTreeWithout(const std::string& leftOut)
    {
        // The mirror sits in the test's own folder. Each subfolder of HED_ASSET_DIR is recreated
        // and each of its files is linked in, except `leftOut`; the asset root is iterated as
        // folders of files one level deep.
        const fs::path root = folder.path() / "assets";
        for (const fs::directory_entry& sub : fs::directory_iterator(HED_ASSET_DIR))
        {
            fs::create_directories(root / sub.path().filename());
            for (const fs::directory_entry& file : fs::directory_iterator(sub.path()))
                if (file.path().filename() != leftOut)
                    fs::create_symlink(file.path(), root / sub.path().filename() / file.path().filename());
        }
        return root;
    }
};

TEST_F(TutorialTest, NinePagesInTheirOrderWithTheirTextsInEachLanguage)
{
    for (const Language language : {Language::English, Language::Czech, Language::Polish})
    {
        SCOPED_TRACE(testing::Message() << "language " << static_cast<int>(language));
        // The language is set before the screen is built, so the constructor takes its texts in
        // that language.
        container().strings.language = language;
        // The screen is constructed directly and never run through frames. The checks read the GUI
        // the constructor left, and the clicks act on it at once.
        AppStateTutorial tutorial(*app, container());
        const std::string title = container().strings.get(StringId::HowToPlay);
        EXPECT_TRUE(
            findWidget<gui::Label>([&](const gui::Label& label) { return label.getText() == title; }));

        for (std::size_t index = 0; index < hintPages.size(); ++index)
        {
            expectPage(index);
            const std::string text = named<gui::Label>("DescriptionLabel")->getText();
            if (language != Language::English)
            {
                // For Czech and Polish it is enough that each text differs from the English one.
                EXPECT_NE(text, TranslationTable(Language::English).get(hintPages[index].text));
            }
            else if (index == 6)
            {
                EXPECT_EQ(text,
                          "diamonds indicate weapon power, effectivity of healing items, and both lives and "
                          "power of monsters. damaging a monster will reduce the damage it can deal!");
            }
            else if (index == 8)
            {
                EXPECT_EQ(text, "find and use the vaccine on yourself to cure the infection!");
            }
            // Nine clicks on ">" pass every page and wrap back to the first.
            click(findButton(">"));
        }
        // Past the last page comes the first, and before the first the last.
        expectPage(0);
        click(findButton("<"));
        expectPage(8);
    }
}

TEST_F(TutorialTest, PictureKeepsItsProportionAboveFourRowsOfText)
{
    // Windows of several heights: the text stays four rows high at the
    // bottom and the picture fills the rest of the height, centred.
    for (const sf::Vector2u size : {sf::Vector2u{480, 640}, sf::Vector2u{480, 900}, sf::Vector2u{800, 500}})
    {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        open(size);
        AppStateTutorial tutorial(*app, container());
        const auto label = named<gui::Label>("DescriptionLabel");
        const auto picture = named<gui::Panel>("ImagePanel");
        const sf::FloatRect page = label->getParent()->getAbsoluteRect();
        const sf::FloatRect text = label->getAbsoluteRect();
        const sf::FloatRect image = picture->getAbsoluteRect();
        // The text height and the picture height are both measured against the sizer's row height.
        const float row = static_cast<float>(container().sizer.getRowHeight());

        EXPECT_FLOAT_EQ(text.height, 4 * row);
        EXPECT_FLOAT_EQ(text.width, page.width);
        EXPECT_FLOAT_EQ(text.left, page.left);
        // The text's bottom edge meets the page's bottom edge.
        EXPECT_FLOAT_EQ(text.top + text.height, page.top + page.height);

        EXPECT_FLOAT_EQ(image.top, page.top);
        EXPECT_FLOAT_EQ(image.height, page.height - 4 * row);
        // The picture's width-to-height ratio stays at this fixed value whatever the window, and
        // the leftover width is split evenly on both sides.
        EXPECT_NEAR(image.width / image.height, 921.f / 1416.f, 1e-4f);
        EXPECT_NEAR(image.left - page.left, (page.width - image.width) / 2, 1e-3f);
        EXPECT_EQ(picture->getRenderer()->getBorders(), gui::Outline(1));
    }
}

TEST_F(TutorialTest, AMissingFirstPictureStopsTheScreen)
{
    // The tree lacks the first page's picture, so building the screen must throw a yiv::Exception
    // that names the missing id. Any other exception type escapes and fails the test.
    open(windowSize, {}, assetTreeWithout("skip.png"));
    try
    {
        AppStateTutorial tutorial(*app, container());
        // This line is reached only if the constructor returned normally.
        ADD_FAILURE() << "built without its first picture";
    }
    catch (const yiv::Exception& exception)
    {
        EXPECT_NE(std::string(exception.what()).find("Resource with id 'skip.png' is not loaded."),
                  std::string::npos)
            << exception.what();
    }
}

TEST_F(TutorialTest, PicturesOfTheFirstAndLastPagesInEnglishAndCzech)
{
    const sf::Color ground(17, 29, 53);
    const sf::Color border(194, 195, 199);
    const sf::Color textColour(255, 241, 232);
    const sf::Color pictureEdge(29, 43, 83);
    open({540, 960});
    std::map<std::string, sf::Image> pictures;
    sf::FloatRect image;
    sf::FloatRect text;
    for (const auto& [language, suffix] :
         {std::pair{Language::English, "en"}, std::pair{Language::Czech, "cs"}})
    {
        container().strings.language = language;
        AppStateTutorial tutorial(*app, container());
        // Page 9 is reached with a single "<" from page 1, through the wrap-around.
        for (const int page : {1, 9})
        {
            SCOPED_TRACE(testing::Message() << suffix << " page " << page);
            if (page == 9)
                click(findButton("<"));
            const std::string name = "tutorial-page-" + std::to_string(page) + "-" + suffix;
            const sf::Image picture = capture(tutorial);
            savePicture(picture, name + ".png");
            pictures[name] = picture;

            // The picture in its light frame with its own dark blue edge
            // just inside, the menu's ground beside it, and the text below
            // in the menu's text colour.
            image = named<gui::Panel>("ImagePanel")->getAbsoluteRect();
            text = named<gui::Label>("DescriptionLabel")->getAbsoluteRect();
            const auto x = [](float v)
            {
                // The value is rounded to the nearest pixel, not truncated, so that an edge at,
                // for example, 30.6 lands on column 31.
                return static_cast<unsigned>(std::lround(v));
            };
            const unsigned middle = x(image.top + image.height / 2);
            const unsigned left = x(image.left);
            // The last column inside the rectangle.
            const unsigned right = x(image.left + image.width) - 1;
            // From outside in, each edge shows the menu's ground, a one-pixel light border, then
            // the picture's own dark blue edge.
            EXPECT_EQ(picture.getPixel(left - 1, middle), ground);
            EXPECT_EQ(picture.getPixel(left, middle), border);
            EXPECT_EQ(picture.getPixel(left + 1, middle), pictureEdge);
            EXPECT_EQ(picture.getPixel(right - 1, middle), pictureEdge);
            EXPECT_EQ(picture.getPixel(right, middle), border);
            EXPECT_EQ(picture.getPixel(right + 1, middle), ground);
            EXPECT_GT(guitest::countPixels(picture, text, textColour), 100);
        }
    }
    // The languages differ in the text only.
    const auto same = [](const sf::Image& a, const sf::Image& b, const sf::FloatRect& area)
    {
        for (auto py = static_cast<unsigned>(area.top); py < static_cast<unsigned>(area.top + area.height);
             ++py)
            for (auto px = static_cast<unsigned>(area.left);
                 px < static_cast<unsigned>(area.left + area.width); ++px)
                if (a.getPixel(px, py) != b.getPixel(px, py))
                    return false;
        return true;
    };
    for (const char* page : {"1", "9"})
    {
        SCOPED_TRACE(page);
        const sf::Image& english = pictures["tutorial-page-" + std::string(page) + "-en"];
        const sf::Image& czech = pictures["tutorial-page-" + std::string(page) + "-cs"];
        // `image` and `text` hold the rectangles from the last capture. The comparison relies on
        // the layout being the same on both pages and in both languages in this 540 x 960 window.
        EXPECT_TRUE(same(english, czech, image));
        EXPECT_FALSE(same(english, czech, text));
    }
    // Pages 1 and 9 show different pictures.
    EXPECT_FALSE(same(pictures["tutorial-page-1-en"], pictures["tutorial-page-9-en"], image));
}

} // namespace
