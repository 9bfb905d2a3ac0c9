# One library target per source folder.
#
#   lumivex_folder_library(NAME [STATIC|OBJECT] [EXCLUDE files...] [LINK targets...])
#
# takes every .cpp of the calling folder (new and renamed files are picked up on
# the next build), uses the repository root as the include base, so that
# includes read "core/MenuItem.h", and links exactly the targets the folder may
# use. A folder sees only the headers of what it links: Qt's include folders
# reach a folder only through a target that links Qt, so a Qt include anywhere
# else fails to compile.
#
# An OBJECT library of the module is also linked on its own, as a shared
# library with every symbol resolved, from its objects, those of the folder
# libraries it links (and theirs) and the static layers below: a call into a
# folder it does not link fails to link. So the LINK lists are the layering
# (module above output, preview and editor, those above core), and nothing
# stands in for the operations of a layer above.
function(lumivex_folder_library name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE;LINK")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(excluded IN LISTS arg_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    # The module exports only its entry points; everything else stays inside it.
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
    if(kind STREQUAL "OBJECT")
        lumivex_link_alone(${name} ${arg_LINK})
    endif()
endfunction()

function(lumivex_link_alone name)
    # The folder libraries whose objects make up this one's layer and those below.
    set(layers ${name})
    foreach(linked IN LISTS ARGN)
        if(TARGET ${linked})
            get_target_property(below ${linked} LUMIVEX_LAYERS)
            if(below)
                list(APPEND layers ${below})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES layers)
    set_target_properties(${name} PROPERTIES LUMIVEX_LAYERS "${layers}")
    # Objects reach only a target that links their OBJECT library directly.
    add_library(${name}_alone MODULE)
    target_link_libraries(${name}_alone PRIVATE ${layers})
    target_link_options(${name}_alone PRIVATE -Wl,--no-undefined)
endfunction()
