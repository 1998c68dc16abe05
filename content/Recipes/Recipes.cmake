# The sounds made at build time from the recipes in Recipes/Sound/<Name>.json
# by the asset generator, into the built-in resources as "Sound/<Name>.wav".
# Included by content/CMakeLists.txt before the Resources folder is copied.
file(GLOB sound_recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Sound/*.json)
set(sound_dir ${GAME_CONTENT_GENERATED_DIR}/Resources/Sound)
file(MAKE_DIRECTORY ${sound_dir})
tarvo_generate_assets(game_content_sounds COMMAND sound EXTENSION wav OUTPUT_DIR ${sound_dir} SOURCES ${sound_recipes})
foreach(src ${sound_recipes})
  get_filename_component(name ${src} NAME_WE)
  set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_GENERATED ${sound_dir}/${name}.wav)
endforeach()
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_TARGETS game_content_sounds)
