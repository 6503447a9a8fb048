# Which folders and libraries the code of each source folder may include: the one
# home of the layering rule. A folder may always include its own headers. The
# build checks every include against this table (cmake/CheckLayers.cmake), and the
# README's layer table must say the same for every folder that holds code.

set(HED_LAYER_FOLDERS platform framework gui services game screens app tools)

set(HED_LAYER_platform SFML)
set(HED_LAYER_framework SFML fmt json Boost)
set(HED_LAYER_gui SFML fmt)
set(HED_LAYER_services platform framework gui SFML OpenAL fmt json)
set(HED_LAYER_game framework gui services SFML fmt json)
set(HED_LAYER_screens platform framework gui services game SFML fmt json)
set(HED_LAYER_app platform framework gui services game screens SFML fmt json)
set(HED_LAYER_tools SFML json)

# The libraries the table names, each with the folder its headers are included
# from (#include <SFML/...>).
set(HED_LAYER_LIBRARIES SFML OpenAL fmt json Boost)
set(HED_LAYER_INCLUDE_SFML SFML)
set(HED_LAYER_INCLUDE_OpenAL AL)
set(HED_LAYER_INCLUDE_fmt fmt)
set(HED_LAYER_INCLUDE_json nlohmann)
set(HED_LAYER_INCLUDE_Boost boost)
