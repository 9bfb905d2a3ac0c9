# The module's resource list: NAME|TYPE|file. Add an entry to embed a file.
set(LVX_RESOURCES
    "#31813|BITMAP|${CMAKE_SOURCE_DIR}/resources/toolbar.bmp"
)
