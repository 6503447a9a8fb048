/*
 * Builds a screen's layout in stages. LayoutBuilder picks the full-size root panel, with or
 * without a background picture; the background stage adds a picture or text title; the title stage
 * adds the content area and corner buttons. Every stage carries the same root pointer and the
 * metrics derived once from the sizer's row height, so all widgets land in one panel.
 */
#include "services/LayoutBuilder.hpp"

#include "gui/Group.hpp"
#include "services/GuiResourceLoaders.hpp"
#include "services/Sizer.hpp"
#include "services/WidgetBuilder.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <fmt/format.h>

#include <utility>

namespace
{

gui::Panel::Ptr pictureFrame(const sf::Texture& picture)
{
    auto panel = gui::Panel::create({"100%", "100%"});
    panel->getRenderer()->setTextureBackground(makeGuiTexture(picture));
    return panel;
}

} // namespace

LayoutMetrics LayoutMetrics::forRowHeight(unsigned rowHeight)
{
    // Example: a row height of 20 gives corners of 40, a margin of 10 and a title 60 high.
    return {.cornerSize = 2 * rowHeight, .cornerMargin = rowHeight / 2, .titleHeight = 3 * rowHeight};
}

LayoutBackgroundStage LayoutBuilder::withBackground(const sf::Texture& picture) const
{
    return {*sizer, pictureFrame(picture), LayoutMetrics::forRowHeight(sizer->getRowHeight())};
}

LayoutBackgroundStage LayoutBuilder::withoutBackground() const
{
    return {*sizer, gui::Panel::create({"100%", "100%"}), LayoutMetrics::forRowHeight(sizer->getRowHeight())};
}

LayoutBackgroundStage::LayoutBackgroundStage(const Sizer& sizer, gui::Panel::Ptr root, LayoutMetrics metrics)
    : sizer(&sizer), root(std::move(root)), metrics(metrics)
{
}

LayoutTitleStage LayoutBackgroundStage::withTitle(const sf::Texture& picture) const
{
    const unsigned height = metrics.titleHeight;
    const sf::Vector2u size = picture.getSize();
    // An empty picture gets no width here; making its texture reports it.
    const unsigned width = size.y == 0 ? 0 : height * size.x / size.y;
    // The title keeps the picture's aspect ratio at the title height: a 300 by 100 picture at
    // height 60 is 180 wide, centred at the top.
    auto title = gui::Group::create({width, height});
    title->setPosition("parent.width / 2 - width / 2", "0%");
    title->add(pictureFrame(picture));
    root->add(title);
    return {root, metrics};
}

LayoutTitleStage LayoutBackgroundStage::withTitle(const std::string& text, bool compact) const
{
    auto title = gui::Group::create({"100%", metrics.titleHeight});
    title->add(
        WidgetBuilder::createLabel(text, compact ? 2.f : 4.f, *sizer, gui::HorizontalAlignment::Center));
    root->add(title);
    return {root, metrics};
}

LayoutTitleStage::LayoutTitleStage(gui::Container::Ptr root, LayoutMetrics metrics)
    : root(std::move(root)), metrics(metrics)
{
}

LayoutTitleStage LayoutTitleStage::withContent(const gui::Widget::Ptr& widget) const
{
    // The content fills the height left between the title and the corner row. With a row height of
    // 20 this is 100% - 60 - 40 - 10, placed just below the title.
    auto content = gui::Group::create({"90%", fmt::format("100% - {} - {} - {}", metrics.titleHeight,
                                                          metrics.cornerSize, metrics.cornerMargin)});
    content->setPosition("parent.width / 2 - width / 2", metrics.titleHeight);
    // The name lets a screen find its content widget later through a name lookup on the tree.
    content->add(widget, "DefaultLayoutContentPanel");
    root->add(content);
    return *this;
}

LayoutTitleStage LayoutTitleStage::withCornerWidget(const gui::Button::Ptr& button) const
{
    // A button without text gets a square corner box and one with text a wider, flatter box. With
    // a row height of 20 these are 40 by 40 or 80 by 24.
    const gui::Layout2d size =
        button->getText().empty()
            ? gui::Layout2d(metrics.cornerSize, metrics.cornerSize)
            : gui::Layout2d(2 * metrics.cornerSize, 0.6f * static_cast<float>(metrics.cornerSize));
    auto corner = gui::Group::create(size);
    corner->setPosition(fmt::format("{}", metrics.cornerMargin),
                        fmt::format("parent.height - height - {}", metrics.cornerMargin));
    corner->add(button);
    root->add(corner);
    return *this;
}
