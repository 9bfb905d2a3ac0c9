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
endfunction()
