# A layer is one folder of src/, built as a static library and a QML module.

add_library(pexaro_dependencies INTERFACE)
target_include_directories(pexaro_dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pexaro_dependencies INTERFACE
    Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::Svg Qt6::WebSockets nlohmann_json::nlohmann_json)

# pexaro_add_pch(<target> <header>...) precompiles outside headers once, for other targets to reuse.
function(pexaro_add_pch target)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE pexaro_dependencies)
    target_precompile_headers(${target} PRIVATE ${ARGN})

    # The compiled header differs from build to build; ccache keys on this summary of its inputs instead.
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${ARGN} ${Qt6_VERSION} ${nlohmann_json_VERSION} ${CMAKE_CXX_COMPILER_VERSION}\n")
endfunction()

set(PEXARO_PRECOMPILED
    <algorithm> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <unordered_map> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QEasingCurve> <QHash> <QImage> <QObject> <QPointer> <QQmlComponent>
    <QQmlEngine> <QQuaternion> <QQuickItem> <QSet> <QUrl> <QVector3D> <QtQml/qqml.h> <nlohmann/json.hpp>)
pexaro_add_pch(pexaro_pch ${PEXARO_PRECOMPILED})

# CMake does not run moc again for a header that has merely been added to a target, unless its stamp is gone.
function(pexaro_rescan_for_moc target)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# pexaro_add_layer(<Name> [LIBRARIES ...]) builds src/<name> as pexaro_<name>, imported in QML as Pexaro.<Name>.
function(pexaro_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LIBRARIES)
    string(TOLOWER ${name} folder)
    set(target pexaro_${folder})
    set(root ${PROJECT_SOURCE_DIR}/src/${folder})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.h ${root}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${root}/*.qml)
    foreach(file IN LISTS qml_files)
        file(RELATIVE_PATH alias ${root} ${PROJECT_SOURCE_DIR}/${file})
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    add_library(${target} STATIC ${sources})
    pexaro_rescan_for_moc(${target})
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${target} PUBLIC pexaro_dependencies ${PEXARO_TOP_LAYER} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${target} REUSE_FROM pexaro_pch)
    qt_add_qml_module(${target}
        URI Pexaro.${name}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Pexaro/${name}
        QML_FILES ${qml_files}
        NO_LINT)

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${PROJECT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    set(plugins ${PEXARO_PLUGINS} ${target}plugin)
    set(PEXARO_PLUGINS ${plugins} PARENT_SCOPE)
    set(PEXARO_PLUGINS_UP_TO_${folder} ${plugins} PARENT_SCOPE)
    set(PEXARO_TOP_LAYER ${target} PARENT_SCOPE)
endfunction()

# pexaro_add_executable(<target> LAYER <name> PCH <target> SOURCES ...) links that layer, those below it and the assets.
function(pexaro_add_executable target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LAYER;PCH" SOURCES)
    add_executable(${target} ${arg_SOURCES})
    pexaro_rescan_for_moc(${target})
    target_link_libraries(${target} PRIVATE pexaro_${arg_LAYER} ${PEXARO_PLUGINS_UP_TO_${arg_LAYER}} pexaro_assets)
    target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
endfunction()
