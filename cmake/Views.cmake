# A folder of views is one library and one QML module: its hosts, their skins and their pictures.

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

tamo_add_precompiled_header(tamo_quick_pch HEADERS ${TAMO_CORE_HEADERS} <QQmlEngine> <QQuickItem> LINK Qt6::Quick)

# The theme's colours become the variables THEME_<token>, so that the pictures share them with the skins.
set(theme "${PROJECT_SOURCE_DIR}/src/views/controls/Theme.qml")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${theme}")
file(STRINGS "${theme}" declarations REGEX "property color")
foreach(declaration IN LISTS declarations)
    string(REGEX MATCH "color ([A-Za-z]+): \"(#[0-9A-F]+)\"" _ "${declaration}")
    list(APPEND THEME_TOKENS ${CMAKE_MATCH_1})
    set(THEME_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# tamo_picture(<name> [FROM <drawing>] [<PLACEHOLDER> <value>]...)
#
# Makes qrc:/pictures/<name>.svg from pictures/<drawing>.svg, by default the drawing of the same name. In the
# drawing @<token>@ stands for a colour of the theme and @<PLACEHOLDER>@ for the value, which may name a token.
function(tamo_picture name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM" "")
    if(NOT arg_FROM)
        set(arg_FROM ${name})
    endif()
    foreach(token IN LISTS THEME_TOKENS)
        set(${token} ${THEME_${token}})
    endforeach()
    while(NOT "${arg_UNPARSED_ARGUMENTS}" STREQUAL "")
        list(POP_FRONT arg_UNPARSED_ARGUMENTS placeholder value)
        if(value IN_LIST THEME_TOKENS)
            set(value ${THEME_${value}})
        endif()
        set(${placeholder} ${value})
    endwhile()
    configure_file("pictures/${arg_FROM}.svg" "pictures/${name}.svg" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TAMO_PICTURES "${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}.svg")
endfunction()

# tamo_add_views(<Name> SOURCES <file>... SKINS <file>... [USES <Name>...] [LINK <target>...])
#
# Makes the library tamo_<name> and the module Tamo.<Name>, whose skins lie under qrc:/Tamo/<Name>/. It embeds
# the pictures that the folder has declared so far. USES names the other folders of views that it builds on.
function(tamo_add_views module)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;SKINS;USES;LINK")
    string(TOLOWER "tamo_${module}" target)

    set(dependencies QtQuick)
    foreach(used IN LISTS arg_USES)
        list(APPEND dependencies Tamo.${used})
        string(TOLOWER "tamo_${used}" used)
        list(APPEND arg_LINK ${used} ${used}plugin)
    endforeach()

    add_library(${target} STATIC ${arg_SOURCES})
    # The generated type registration includes the hosts by their bare file names.
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src" PRIVATE .)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_LINK})
    target_precompile_headers(${target} REUSE_FROM tamo_quick_pch)

    # Skins are bare bindings: byte code makes them load fast, and compiling them to C++ would add nothing.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI Tamo.${module} VERSION 1.0 RESOURCE_PREFIX / NO_LINT
                      DEPENDENCIES ${dependencies} QML_FILES ${arg_SKINS})

    get_property(pictures DIRECTORY PROPERTY TAMO_PICTURES)
    if(pictures)
        qt_add_resources(${target} ${target}_pictures PREFIX / BASE "${CMAKE_CURRENT_BINARY_DIR}" FILES ${pictures})
    endif()

    add_test(NAME qmllint.${module}
             COMMAND Qt6::qmllint -I "${QT_QML_OUTPUT_DIRECTORY}"
                     --resource "${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmake_Tamo_${module}.qrc"
                     --resource "${CMAKE_CURRENT_BINARY_DIR}/.rcc/${target}_raw_qml_0.qrc" ${arg_SKINS}
             WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()
