# Fails when a source file of FOLDER includes a header of a top folder that is
# not in ALLOWED (a comma-separated list), naming the file and the include:
#
#   cmake -DROOT=... -DFOLDER=output -DALLOWED=output,core,platform,resources
#         -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" top "${line}")
        if(NOT top IN_LIST ALLOWED)
            string(STRIP "${line}" line)
            list(APPEND faults "${source} includes from ${top}/: ${line}")
        endif()
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${FOLDER}/ reaches above its layer:\n${text}")
endif()
