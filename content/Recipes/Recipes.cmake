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

# The meshes baked at build time from Recipes/Mesh/<Name>.json (see
# tools/assetgen/MeshRecipe.h) into the built-in resources as "Meshes/<Name>.gltf".
file(GLOB mesh_recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Mesh/*.json)
set(mesh_dir ${GAME_CONTENT_GENERATED_DIR}/Resources/Meshes)
file(MAKE_DIRECTORY ${mesh_dir})
tarvo_generate_assets(game_content_meshes COMMAND mesh EXTENSION gltf OUTPUT_DIR ${mesh_dir} SOURCES ${mesh_recipes})
foreach(src ${mesh_recipes})
  get_filename_component(name ${src} NAME_WE)
  set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_GENERATED ${mesh_dir}/${name}.gltf)
endforeach()
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_TARGETS game_content_meshes)
