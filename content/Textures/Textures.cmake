# Pictures kept as readable recipes (Textures/<path>.texture.json, see
# tools/assetgen/TextureRecipe.h), painted by assetgen into the built-in
# resources as <path>.png. Included by content/CMakeLists.txt before the
# Resources folder is copied.
set(texture_dir ${GAME_CONTENT_GENERATED_DIR}/Resources)
file(MAKE_DIRECTORY ${texture_dir})
tarvo_make_textures(game_content_textures SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} OUTPUT_DIR ${texture_dir}
  OUTPUTS_VAR texture_outputs)
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_GENERATED ${texture_outputs})
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_TARGETS game_content_textures)
