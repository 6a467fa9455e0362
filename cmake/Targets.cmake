# The kinds of target that the project is made of.

# A target whose only purpose is a precompiled header that others reuse.
function(tamo_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(TAMO_CORE_HEADERS
    <QDateTime> <QHash> <QLoggingCategory> <QObject> <QString> <QUrl> <QVariant>
    <algorithm> <chrono> <functional> <map> <memory> <optional> <ranges> <unordered_map> <variant> <vector>)
tamo_add_precompiled_header(tamo_core_pch HEADERS ${TAMO_CORE_HEADERS} LINK Qt6::Core)

# tamo_add_layer(<name> SOURCES <file>... LINK <target>...) makes the library tamo_<name>.
function(tamo_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_library(tamo_${name} STATIC ${arg_SOURCES})
    target_include_directories(tamo_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(tamo_${name} PUBLIC ${arg_LINK})
    target_precompile_headers(tamo_${name} REUSE_FROM tamo_core_pch)
endfunction()
