# The Windows resources of tickora.exe: the icon ICON_LOGO (resources/tickora.ico, drawn by
# scripts/render_icons.sh), the version information from PROJECT_VERSION and the manifest
# (common controls 6, per-monitor DPI awareness v2, asInvoker), with wxWidgets' own resources.
# Sets TICKORA_RC_FILE: the compiled resources, to list among an executable's sources.
enable_language(RC)
set(TICKORA_RC_DIR ${CMAKE_BINARY_DIR}/generated/rc)
set(TICKORA_RC_ICON ${CMAKE_SOURCE_DIR}/resources/tickora.ico)
set(TICKORA_RC_MANIFEST ${TICKORA_RC_DIR}/tickora.manifest)
string(REPLACE "." "," TICKORA_RC_VERSION_COMMAS "${PROJECT_VERSION}")
configure_file(${CMAKE_SOURCE_DIR}/resources/tickora.manifest.in ${TICKORA_RC_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/tickora.rc.in ${TICKORA_RC_DIR}/tickora.rc @ONLY)

# Its own object library, so that none of the C++ options and definitions reach windres; it needs
# only the wx include folders (wx/msw/wx.rc and the build's wx/msw/rcdefs.h).
execute_process(COMMAND ${WX_CONFIG} ${TICKORA_WX_CONFIG_ARGS} --cxxflags core,base
    OUTPUT_VARIABLE wx_flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(wx_flags UNIX_COMMAND "${wx_flags}")
set(wx_rc_includes "")
foreach(flag ${wx_flags})
    if(flag MATCHES "^-I(.+)$")
        list(APPEND wx_rc_includes ${CMAKE_MATCH_1})
    endif()
endforeach()
add_library(tickora_rc OBJECT ${TICKORA_RC_DIR}/tickora.rc)
target_include_directories(tickora_rc PRIVATE ${wx_rc_includes})
set_source_files_properties(${TICKORA_RC_DIR}/tickora.rc PROPERTIES
    OBJECT_DEPENDS "${TICKORA_RC_ICON};${TICKORA_RC_MANIFEST}")
set(TICKORA_RC_FILE $<TARGET_OBJECTS:tickora_rc>)
