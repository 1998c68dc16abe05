# The configuration tables kept as readable JSON sources (Tables/<Name>.json),
# compiled by the table compiler into the package's
# ReadWritePath/Config/<Name>.cfg. Included by content/CMakeLists.txt before
# the ReadWritePath folder is copied.
file(GLOB table_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
set(table_dir ${GAME_CONTENT_GENERATED_DIR}/ReadWritePath/Config)
file(MAKE_DIRECTORY ${table_dir})
tarvo_compile_tables(game_content_tables OUTPUT_DIR ${table_dir} SOURCES ${table_sources})
foreach(src ${table_sources})
  get_filename_component(name ${src} NAME_WE)
  set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_GENERATED ${table_dir}/${name}.cfg)
endforeach()
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_TARGETS game_content_tables)
