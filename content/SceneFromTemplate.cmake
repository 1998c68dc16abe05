# cmake -DTEMPLATE=<file.template> -DSCENE=<file.scene> -DNAME=<scene name> -P SceneFromTemplate.cmake
# Writes a scene whose one root object is the template's tree.
file(READ ${TEMPLATE} tree)
string(JSON kind TYPE "${tree}")
if(NOT kind STREQUAL "OBJECT")
  message(FATAL_ERROR "${TEMPLATE} is not a template (a JSON object)")
endif()
file(WRITE ${SCENE} "{ \"name\": \"${NAME}\",\n  \"children\": [\n${tree}\n  ] }\n")
