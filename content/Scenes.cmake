# Scenes made from a template at build time, so that one rig is kept in one
# place: the shooting scene "Shoot" holds the rig "UnPack/ShootScene" as its
# only root object. Its settings (ShootSettings.json: the day sky and the
# ambient light of the fields that come as templates or bundles) are set on
# every load, so a baked field's night light does not stay on in the next
# match. Included by content/CMakeLists.txt before the Resources folder is
# copied.
set(scene_dir ${GAME_CONTENT_GENERATED_DIR}/Resources/Scenes)
file(MAKE_DIRECTORY ${scene_dir})
set(shoot_template ${CMAKE_CURRENT_LIST_DIR}/Resources/UnPack/ShootScene.template)
set(shoot_settings ${CMAKE_CURRENT_LIST_DIR}/ShootSettings.json)
set(shoot_scene ${scene_dir}/Shoot.scene)
add_custom_command(OUTPUT ${shoot_scene}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${shoot_template} -DSCENE=${shoot_scene} -DNAME=Shoot
          -DSETTINGS=${shoot_settings} -P ${CMAKE_CURRENT_LIST_DIR}/SceneFromTemplate.cmake
  DEPENDS ${shoot_template} ${shoot_settings} ${CMAKE_CURRENT_LIST_DIR}/SceneFromTemplate.cmake
  COMMENT "Writing the scene Shoot from UnPack/ShootScene"
  VERBATIM)
add_custom_target(game_content_scenes DEPENDS ${shoot_scene})
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_GENERATED ${shoot_scene})
set_property(GLOBAL APPEND PROPERTY GAME_CONTENT_TARGETS game_content_scenes)
