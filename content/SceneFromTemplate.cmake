# cmake -DTEMPLATE=<file.template> -DSCENE=<file.scene> -DNAME=<scene name> [-DSETTINGS=<file.json>]
#       -P SceneFromTemplate.cmake
# Writes a scene whose one root object is the template's tree, with the scene
# settings of the SETTINGS file when one is given.
file(READ ${TEMPLATE} tree)
string(JSON kind TYPE "${tree}")
if(NOT kind STREQUAL "OBJECT")
  message(FATAL_ERROR "${TEMPLATE} is not a template (a JSON object)")
endif()
set(settings "")
if(SETTINGS)
  file(READ ${SETTINGS} settings_text)
  string(STRIP "${settings_text}" settings_text)
  string(JSON kind TYPE "${settings_text}")
  if(NOT kind STREQUAL "OBJECT")
    message(FATAL_ERROR "${SETTINGS} is not a JSON object of scene settings")
  endif()
  set(settings "  \"settings\": ${settings_text},\n")
endif()
file(WRITE ${SCENE} "{ \"name\": \"${NAME}\",\n${settings}  \"children\": [\n${tree}\n  ] }\n")
