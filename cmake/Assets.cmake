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

# What the web page packs over the asset tree (cmake/Web.cmake): smaller
# copies of the largest files.
set(TESSELLON_WEB_OVERLAY_ASSETS ${CMAKE_BINARY_DIR}/web-assets)

# Made beside the asset tree and installed elsewhere (cmake/Install.cmake):
# the desktop's icons in the hicolor theme, and the manual page.
set(TESSELLON_DESKTOP_ICONS ${CMAKE_BINARY_DIR}/icons)
set(TESSELLON_MAN_PAGE ${CMAKE_BINARY_DIR}/man/tessellon.6)

# Every generator adds its files to this target.
add_custom_target(tessellon_assets ALL)
add_dependencies(tessellon tessellon_assets)
add_subdirectory(tools)
