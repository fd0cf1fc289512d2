# Fails when a file includes what its layer may not:
#  - SDL anywhere but hosts/desktop/;
#  - libpulse anywhere but hosts/desktop/;
#  - Emscripten anywhere but hosts/browser/;
#  - libpng anywhere but hosts/png/;
#  - the shared host pieces (hosts/common/) reaching any one host or the PNG writer;
#  - the headless host reaching another host, the executable or the PNG writer;
#  - one live host reaching another (the desktop, the browser), or the executable;
#  - pc/ or hosts/ headers from the game folders (they go through platform/).
# A header only one folder may include: the include's pattern, then the folder.
set(only_in
    "SDL" "^hosts/desktop/"
    "<pulse/" "^hosts/desktop/"
    "emscripten" "^hosts/browser/"
    "<png\\.h>" "^hosts/png/")
# What the files of a folder may not include: the folder, then the include's pattern.
set(may_not_reach
    "^hosts/common/" "\"hosts/(headless|desktop|browser|app|png)/"
    "^hosts/headless/" "\"hosts/(desktop|browser|app|png)/"
    "^hosts/browser/" "\"hosts/(desktop|app|png)/"
    "^hosts/desktop/" "\"hosts/(headless|browser|app|png)/"
    "^(toolkit|shell|equation|construct|depot|patterns)/" "\"(pc|hosts)/")

# Whether an include line of the file rel breaks one of the rules.
function(breaks rel line result)
    set(${result} FALSE PARENT_SCOPE)
    list(LENGTH only_in n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET only_in ${i} header)
        list(GET only_in ${j} folder)
        if(line MATCHES "${header}" AND NOT rel MATCHES "${folder}")
            set(${result} TRUE PARENT_SCOPE)
        endif()
    endforeach()
    list(LENGTH may_not_reach n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET may_not_reach ${i} folder)
        list(GET may_not_reach ${j} header)
        if(rel MATCHES "${folder}" AND line MATCHES "${header}")
            set(${result} TRUE PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

set(failures "")
file(GLOB_RECURSE all_files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(f ${all_files})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    if(rel MATCHES "^build" OR rel MATCHES "(^|/)node_modules/")
        continue()
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        breaks("${rel}" "${line}" broken)
        if(broken)
            string(APPEND failures "${rel}: ${line}\n")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "layering broken:\n${failures}")
endif()
message(STATUS "layering ok")
