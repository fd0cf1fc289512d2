# Fails when a file includes what its layer may not:
#  - SDL anywhere but hosts/desktop/;
#  - Emscripten anywhere but hosts/browser/;
#  - libpng anywhere but hosts/png/;
#  - the shared host pieces (hosts/common/) reaching any one host or the PNG writer;
#  - the headless host reaching another host, the executable or the PNG writer;
#  - one live host reaching another (the desktop, the browser), or the executable;
#  - pc/ or hosts/ headers from the game folders (they go through platform/).
set(failures "")
file(GLOB_RECURSE all_files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(f ${all_files})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    if(rel MATCHES "^build" OR rel MATCHES "(^|/)node_modules/")
        continue()
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        if(line MATCHES "SDL" AND NOT rel MATCHES "^hosts/desktop/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
        if(line MATCHES "emscripten" AND NOT rel MATCHES "^hosts/browser/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
        if(line MATCHES "<png\\.h>" AND NOT rel MATCHES "^hosts/png/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
        if(rel MATCHES "^hosts/common/" AND line MATCHES "\"hosts/(headless|desktop|browser|app|png)/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
        if(rel MATCHES "^hosts/headless/" AND line MATCHES "\"hosts/(desktop|browser|app|png)/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
        if(rel MATCHES "^hosts/browser/" AND line MATCHES "\"hosts/(desktop|app|png)/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
        if(rel MATCHES "^hosts/desktop/" AND line MATCHES "\"hosts/(headless|browser|app|png)/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
        if(rel MATCHES "^(toolkit|shell|equation|construct|depot|patterns)/"
           AND line MATCHES "\"(pc|hosts)/")
            string(APPEND failures "${rel}: ${line}\n")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "layering broken:\n${failures}")
endif()
message(STATUS "layering ok")
