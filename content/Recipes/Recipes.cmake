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

# The voice lines: Voice/Voices.json lists the words of each line, spoken at
# build time by espeak-ng and levelled by the asset generator into the
# built-in resources as "Sound/<name>.wav".
find_program(ESPEAK_NG espeak-ng)
if(NOT ESPEAK_NG)
  message(FATAL_ERROR "espeak-ng not found: install the Debian package espeak-ng (scripts/setup.sh)")
endif()
set(voice_table ${CMAKE_CURRENT_LIST_DIR}/Voice/Voices.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${voice_table})
file(READ ${voice_table} voice_json)
string(JSON voice_count ERROR_VARIABLE voice_error LENGTH "${voice_json}" lines)
if(voice_error)
  message(FATAL_ERROR "${voice_table}: ${voice_error}")
endif()
set(voice_files)
math(EXPR voice_last "${voice_count} - 1")
foreach(i RANGE ${voice_last})
  string(JSON voice_name ERROR_VARIABLE voice_error GET "${voice_json}" lines ${i} name)
  if(voice_error OR NOT voice_name MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "${voice_table}: lines[${i}].name: a name of letters, digits and \"_\" is expected")
  endif()
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/Sound/${voice_name}.json)
    message(FATAL_ERROR "${voice_table}: lines[${i}].name: \"${voice_name}\" is also a sound recipe")
  endif()
  list(APPEND voice_files ${sound_dir}/${voice_name}.wav)
endforeach()
add_custom_command(OUTPUT ${voice_files}
  COMMAND assetgen voice ${voice_table} ${sound_dir} ${ESPEAK_NG}
  DEPENDS assetgen ${voice_table}
  COMMENT "Speaking the voice lines"
  VERBATIM)
add_custom_target(game_content_voices ALL DEPENDS ${voice_files})
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_GENERATED ${voice_files})
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_TARGETS game_content_voices)
