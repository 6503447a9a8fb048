// A small window for the harness's own test: its colour follows the input the
// harness sends, it logs that input on its error stream, and it ends with exit
// code 7 when the window manager asks it to close.

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <iostream>

int main()
{
    sf::RenderWindow window(sf::VideoMode(200, 150), "e2e probe", sf::Style::Titlebar | sf::Style::Close);
    window.setFramerateLimit(60);
    sf::Color colour = sf::Color::Blue;
    while (window.isOpen())
    {
        sf::Event event;
        while (window.pollEvent(event))
        {
            switch (event.type)
            {
            case sf::Event::Closed:
                std::cerr << "closed" << std::endl;
                return 7;
            case sf::Event::MouseButtonPressed:
                std::cerr << "press " << event.mouseButton.button << " at " << event.mouseButton.x << ','
                          << event.mouseButton.y << std::endl;
                colour = event.mouseButton.button == sf::Mouse::Left ? sf::Color::Red : sf::Color::Yellow;
                break;
            case sf::Event::MouseButtonReleased:
                std::cerr << "release " << event.mouseButton.button << " at " << event.mouseButton.x << ','
                          << event.mouseButton.y << std::endl;
                break;
            case sf::Event::KeyReleased:
                if (event.key.code == sf::Keyboard::Escape)
                {
                    std::cerr << "escape" << std::endl;
                    colour = sf::Color::Green;
                }
                break;
            default:
                break;
            }
        }
        window.clear(colour);
        window.display();
    }
    return 0;
}
