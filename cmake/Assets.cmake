# Compiles assets/ and the fonts into the programs, under qrc:/assets/.

add_library(pexaro_assets OBJECT)
set_target_properties(pexaro_assets PROPERTIES AUTOMOC OFF)
target_link_libraries(pexaro_assets PRIVATE Qt6::Core)

# One resource for each folder, so that a changed label does not recompile the sounds.
foreach(folder art languages sounds)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/${folder}/*)
    if(files)
        qt_add_resources(pexaro_assets ${folder} PREFIX / FILES ${files})
    endif()
endforeach()

file(GLOB tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*.json)
qt_add_resources(pexaro_assets tables PREFIX / FILES ${tables})

foreach(font Quicksand-Medium Quicksand-Bold NotoSans-Regular NotoSans-Bold
             NotoSansDevanagari-Regular NotoSansDevanagari-Bold)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand noto REQUIRED)
    set_source_files_properties(${FONT_${font}} PROPERTIES QT_RESOURCE_ALIAS ${font}.ttf)
    list(APPEND fonts ${FONT_${font}})
endforeach()
qt_add_resources(pexaro_assets fonts PREFIX /assets/fonts FILES ${fonts} OPTIONS --no-compress)
