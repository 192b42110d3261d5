# Where FileUtils looks for the files the game names, in order: the asset tree
# the build generates, then the source resources/. TESSELLON_ASSET_PACK puts
# another asset pack in front of both.
set(TESSELLON_ASSET_PACK "" CACHE PATH "An asset pack searched before the built-in assets")
set(TESSELLON_GENERATED_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(roots)
if(TESSELLON_ASSET_PACK)
    list(APPEND roots ${TESSELLON_ASSET_PACK})
endif()
list(APPEND roots ${TESSELLON_GENERATED_ASSETS} ${CMAKE_SOURCE_DIR}/resources)
list(JOIN roots ":" TESSELLON_ASSET_ROOTS)
target_compile_definitions(tessellon_driver PRIVATE TESSELLON_ASSET_ROOTS="${TESSELLON_ASSET_ROOTS}")

# Every generator adds its files to this target.
add_custom_target(tessellon_assets ALL)
add_dependencies(tessellon tessellon_assets)
add_subdirectory(tools)
