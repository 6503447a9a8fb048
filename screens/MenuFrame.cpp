/*
 * Builds the shared titled menu frame from the container's background picture, sizer and
 * translated title, leaving the later layout stages to the caller.
 */
#include "screens/MenuFrame.hpp"

#include "services/DependencyContainer.hpp"

#include <SFML/Graphics/Texture.hpp>

LayoutTitleStage titledMenuFrame(const DependencyContainer& container, StringId title)
{
    const sf::Texture& background = container.resourceManager.get<sf::Texture>("menubgr.png");
    return LayoutBuilder(container.sizer)
        .withBackground(background)
        .withTitle(container.strings.get(title), true);
}
