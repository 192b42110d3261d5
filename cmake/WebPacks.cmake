# Sorts the generated asset tree ASSETS into the page's packs under OUT
# (cmake -P, from cmake/Web.cmake): pictures drawn at two sizes go to 1x/ or
# 2x/ by their size, everything else to common/. The page loads common and
# the one density its screen asks for, so no screen downloads both drawings
# of a picture. The files in SKIP (paths under ASSETS) stay out: the page
# has its own copies; commas part them. PNGQUANT, when given, codes the
# double-size pictures with a palette where that loses nothing to see
# (pngquant's quality of 90 or more; a picture that would fall below it stays
# as it is). OPTIPNG, when given, then recompresses the packs' PNGs: smaller
# files, the same pixels. The desktop's own files stay as they are.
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
if(PNGQUANT)
    file(GLOB_RECURSE pngs ${OUT}/2x/*.png)
    if(pngs)
        # 98: a picture that a palette would not make smaller; 99: one whose
        # palette would fall below the quality asked. Both stay as they are.
        execute_process(COMMAND ${PNGQUANT} --quality=90-100 --strip --skip-if-larger --force
                                --ext .png ${pngs}
                        RESULT_VARIABLE quantized)
        if(NOT quantized MATCHES "^(0|98|99)$")
            message(FATAL_ERROR "pngquant failed (${quantized}) on the double-size pictures")
        endif()
    endif()
endif()
if(OPTIPNG)
    file(GLOB_RECURSE pngs ${OUT}/common/*.png ${OUT}/1x/*.png ${OUT}/2x/*.png)
    if(pngs)
        execute_process(COMMAND ${OPTIPNG} -quiet -o2 ${pngs} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
file(WRITE ${OUT}/stamp "")
