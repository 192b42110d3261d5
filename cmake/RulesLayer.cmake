# The rules layer: modes/common (what two or more modes use) and every
# mode's rules/ folder, plain functions and values over the standard
# library alone. Its own sources, and a file for each of its headers, build
# against an include tree that holds nothing but these folders (links in
# the build tree), so a rule that includes the engine, the frame or a scene
# fails to build here, and a header that misses an include of its own does
# too. Whoever links the layer includes its headers from the source tree.
set(TESSELLON_RULES_FOLDERS "/modes/(common|[^/]+/rules)/")

function(tessellon_rules_layer name)
    set(src ${CMAKE_CURRENT_SOURCE_DIR})
    set(tree ${CMAKE_CURRENT_BINARY_DIR}/rules-include)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${src}/modes/*.h ${src}/modes/*.cpp)
    list(FILTER files INCLUDE REGEX "${TESSELLON_RULES_FOLDERS}")

    set(sources)
    set(folders)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH path ${src} ${file})
        string(REGEX REPLACE "^(modes/common|modes/[^/]+/rules)/.*" "\\1" folder ${path})
        list(APPEND folders ${folder})
        if(path MATCHES "\\.cpp$")
            list(APPEND sources ${file})
        else()
            string(REGEX REPLACE "[/.]" "_" stem ${path})
            set(check ${CMAKE_CURRENT_BINARY_DIR}/rules-headers/${stem}.cpp)
            file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${path}\"\n")
            list(APPEND sources ${check})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    file(REMOVE_RECURSE ${tree})
    foreach(folder IN LISTS folders)
        get_filename_component(parent ${tree}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${src}/${folder} ${tree}/${folder} SYMBOLIC)
    endforeach()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PRIVATE ${tree} INTERFACE ${src})
endfunction()
