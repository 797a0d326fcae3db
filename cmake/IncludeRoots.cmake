# Each library's users see only the folders they may include. A library's include root is a
# folder of its own in the build tree that holds nothing but links to what it exposes, so
# that "ui/Form.h" is found by whoever links the layer and by nobody else.

# expose_folders(TARGET FOLDER...): TARGET's users include FOLDER's headers as
# "FOLDER/Name.h" (FOLDER relative to src/).
function(expose_folders target)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    foreach(folder ${ARGN})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
