# Scenes made from a template at build time, so that one rig is kept in one
# place: the shooting scene "Shoot" holds the rig "UnPack/ShootScene" as its
# only root object. Included by content/CMakeLists.txt before the Resources
# folder is copied.
set(scene_dir ${GAME_CONTENT_GENERATED_DIR}/Resources/Scenes)
file(MAKE_DIRECTORY ${scene_dir})
set(shoot_template ${CMAKE_CURRENT_LIST_DIR}/Resources/UnPack/ShootScene.template)
set(shoot_scene ${scene_dir}/Shoot.scene)
add_custom_command(OUTPUT ${shoot_scene}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${shoot_template} -DSCENE=${shoot_scene} -DNAME=Shoot
          -P ${CMAKE_CURRENT_LIST_DIR}/SceneFromTemplate.cmake
  DEPENDS ${shoot_template} ${CMAKE_CURRENT_LIST_DIR}/SceneFromTemplate.cmake
  COMMENT "Writing the scene Shoot from UnPack/ShootScene"
  VERBATIM)
add_custom_target(game_content_scenes DEPENDS ${shoot_scene})
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_GENERATED ${shoot_scene})
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_TARGETS game_content_scenes)
