# Joins the fragments in FROM into the four configuration documents in TO, and copies the plain files beside them.
# The service hands these documents out under a version; a guest's game reads them as they lie.

function(assemble folder root document)
  set(text "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<${root}>\n")
  file(GLOB fragments ${FROM}/${folder}/*.xml)
  foreach(fragment IN LISTS fragments)
    file(READ ${fragment} sections)
    string(APPEND text "${sections}")
  endforeach()
  file(WRITE ${TO}/${document}_v_0.xml "${text}</${root}>\n")
endfunction()

assemble(main data data_zh_CN_m)
assemble(addon addon addon_m)
assemble(activity act_packagelist activity_info_m)
assemble(cooperative data cooperativeInfo)

file(REMOVE_RECURSE ${TO}/served)
file(COPY ${FROM}/files/ DESTINATION ${TO}/served)
file(COPY ${FROM}/../../docs/settings.example.toml DESTINATION ${TO})
