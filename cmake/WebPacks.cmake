# Sorts the generated asset tree ASSETS into the page's packs under OUT
# (cmake -P, from cmake/Web.cmake): pictures drawn at two sizes go to 1x/ or
# 2x/ by their size, everything else to common/. The page loads common and
# the one density its screen asks for, so no screen downloads both drawings
# of a picture. The files in SKIP (paths under ASSETS) stay out: the page
# has its own copies; commas part them. OPTIPNG, when given, recompresses the
# packs' PNGs: smaller files, the same pixels (the desktop's stay as they are).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT}/common ${OUT}/1x ${OUT}/2x)
string(REPLACE "," ";" SKIP "${SKIP}")
file(GLOB_RECURSE files RELATIVE ${ASSETS} ${ASSETS}/*)
foreach(name IN LISTS files)
    get_filename_component(base ${name} NAME)
    if(base MATCHES "^\\." OR name MATCHES "^icons/" OR name IN_LIST SKIP)
        continue()
    endif()
    set(pack common)
    if(name MATCHES "^(.*)@2x(\\.(png|jpg))$")
        set(pack 2x)
    elseif(name MATCHES "^(.*)(\\.(png|jpg))$")
        # The match is read only after the if that made it.
        if(EXISTS ${ASSETS}/${CMAKE_MATCH_1}@2x${CMAKE_MATCH_2})
            set(pack 1x)
        endif()
    endif()
    get_filename_component(folder ${name} DIRECTORY)
    file(COPY ${ASSETS}/${name} DESTINATION ${OUT}/${pack}/${folder})
endforeach()
if(OPTIPNG)
    file(GLOB_RECURSE pngs ${OUT}/common/*.png ${OUT}/1x/*.png ${OUT}/2x/*.png)
    if(pngs)
        execute_process(COMMAND ${OPTIPNG} -quiet -o2 ${pngs} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
file(WRITE ${OUT}/stamp "")
