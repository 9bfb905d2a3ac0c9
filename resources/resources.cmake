# The module's resource list: NAME|TYPE|file. Add an entry to embed a file.
set(LVX_RESOURCES
    "#31813|BITMAP|${CMAKE_SOURCE_DIR}/resources/toolbar.bmp"
    # The page selection dialog's pictures, 16 x 16: the site, a page, a folder.
    "#31736|ICON|${CMAKE_SOURCE_DIR}/resources/icons/house.png"
    "#31735|ICON|${CMAKE_SOURCE_DIR}/resources/icons/page.png"
    "#131|ICON|${CMAKE_SOURCE_DIR}/resources/icons/folder.png"
    # The Bootstrap 3.3.6 plug-ins the bar's markup needs, from the pinned npm package.
    "COLLAPSE.JS|JS|${LUMIVEX_NODE_MODULES}/bootstrap/js/collapse.js"
    "DROPDOWN.JS|JS|${LUMIVEX_NODE_MODULES}/bootstrap/js/dropdown.js"
)
