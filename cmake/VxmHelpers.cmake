# vxm_autogen_follow_sources(<target>)
#
# With Ninja, a target's moc/uic step only re-runs when a file it read last
# time changes (its depfile), and AUTOGEN_TARGET_DEPENDS only orders it. A new
# file that a CONFIGURE_DEPENDS glob brings in changes neither, so its moc and
# ui_*.h files are never made. The depfile does list the folder's CMake input
# files, so write the target's source list to a file, only when it changes,
# and make it one of them: the step then re-runs exactly when files come or go.
function(vxm_autogen_follow_sources target)
    get_target_property(sources ${target} SOURCES)
    list(JOIN sources "\n" content)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_sources.txt)
    if(EXISTS ${list_file})
        file(READ ${list_file} old)
    else()
        set(old "")
        # A build folder from before this list existed has a depfile without
        # it: drop the step's stamp once so that the step runs and lists it.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    if(NOT old STREQUAL "${content}\n")
        file(WRITE ${list_file} "${content}\n")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
endfunction()

# vxm_add_library(<target> <include-prefix> <export-macro-base> DIRS <dir>...
#                 DESCRIPTION <text> REQUIRES <pkg-config modules>)
#
# Builds a shared library from every .cpp and .ui in the given folders. Every
# header not ending in _p.h is public: the build tree gets a forwarding header
# include/<prefix>/<name>.h, an install puts the real one there.
function(vxm_add_library target prefix)
    cmake_parse_arguments(L "" "DESCRIPTION" "DIRS;REQUIRES" ${ARGN})
    set(sources)
    set(public_headers)
    foreach(dir IN LISTS L_DIRS)
        file(GLOB dir_sources CONFIGURE_DEPENDS
             ${dir}/*.cpp ${dir}/*.ui ${dir}/*.qrc)
        file(GLOB dir_headers CONFIGURE_DEPENDS ${dir}/*.h)
        list(APPEND sources ${dir_sources} ${dir_headers})
        foreach(header IN LISTS dir_headers)
            if(NOT header MATCHES "_p\\.h$")
                list(APPEND public_headers ${header})
            endif()
        endforeach()
    endforeach()

    add_library(${target} SHARED ${sources})
    add_library(Vxm::${target} ALIAS ${target})
    vxm_autogen_follow_sources(${target})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        AUTOUIC_SEARCH_PATHS "${L_DIRS}")
    if(DEFINED VXM_LIBRARY_INSTALL_RPATH)
        # The libraries lie side by side.
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "${VXM_LIBRARY_INSTALL_RPATH}")
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_NO_FOREACH)

    string(TOUPPER ${prefix} upper)
    set(export_header ${VXM_INCLUDE_DIR}/${prefix}/${prefix}_export.h)
    generate_export_header(${target}
        BASE_NAME ${upper}
        EXPORT_FILE_NAME ${export_header})

    foreach(header IN LISTS public_headers)
        get_filename_component(name ${header} NAME)
        set(forward ${VXM_INCLUDE_DIR}/${prefix}/${name})
        set(content "#include \"${header}\"\n")
        if(EXISTS ${forward})
            file(READ ${forward} old)
        else()
            set(old "")
        endif()
        if(NOT old STREQUAL content)
            file(WRITE ${forward} "${content}")
        endif()
    endforeach()

    target_include_directories(${target}
        PUBLIC
            $<BUILD_INTERFACE:${VXM_INCLUDE_DIR}>
            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE
            ${VXM_INCLUDE_DIR}/${prefix}
            ${L_DIRS})

    install(TARGETS ${target} EXPORT VxmTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${public_headers} ${export_header}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${prefix})

    # The prefix relative to the .pc file, so that it follows a moved or a
    # --prefix install; folders outside the prefix stay absolute.
    set(pc_dir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
    file(RELATIVE_PATH pc_to_prefix ${pc_dir} ${CMAKE_INSTALL_PREFIX})
    string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
    set(PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
    foreach(kind LIBDIR INCLUDEDIR)
        file(RELATIVE_PATH relative ${CMAKE_INSTALL_PREFIX} ${CMAKE_INSTALL_FULL_${kind}})
        if(relative MATCHES "^\\.\\./")
            set(PC_${kind} ${CMAKE_INSTALL_FULL_${kind}})
        else()
            set(PC_${kind} "\${prefix}/${relative}")
        endif()
    endforeach()
    set(PC_NAME ${target})
    set(PC_DESCRIPTION "${L_DESCRIPTION}")
    set(PC_REQUIRES "${L_REQUIRES}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/pkgconfig.pc.in
        ${CMAKE_BINARY_DIR}/pkgconfig/${target}.pc @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${target}.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# The fonts the tests run with, and nothing else: text metrics and pixels must
# not depend on which other fonts a machine has. These are the files of
# Debian's fonts-dejavu-core.
set(VXM_TEST_FONT_PACKAGE fonts-dejavu-core)
set(VXM_TEST_FONT_FILES
    DejaVuSans.ttf DejaVuSans-Bold.ttf
    DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf
    DejaVuSerif.ttf DejaVuSerif-Bold.ttf)

# vxm_test_prerequisites(<variable>)
#
# Sets <variable> to what the tests need and this machine lacks (empty when
# nothing), and VXM_TEST_FONTS to the test fonts' paths.
function(vxm_test_prerequisites variable)
    set(missing)
    find_package(Qt6 QUIET COMPONENTS Test)
    if(NOT TARGET Qt6::Test)
        list(APPEND missing "Qt Test (qt6-base-dev)")
    endif()
    find_program(DBUS_RUN_SESSION dbus-run-session)
    if(NOT DBUS_RUN_SESSION)
        list(APPEND missing "dbus-run-session (dbus-bin)")
    endif()
    find_program(PKG_CONFIG_EXECUTABLE NAMES pkg-config pkgconf)
    if(NOT PKG_CONFIG_EXECUTABLE)
        list(APPEND missing "pkg-config (pkgconf)")
    endif()
    set(fonts)
    foreach(file IN LISTS VXM_TEST_FONT_FILES)
        string(MAKE_C_IDENTIFIER "VXM_TEST_FONT_${file}" cache)
        find_file(${cache} ${file}
            PATHS /usr/share/fonts/truetype/dejavu /usr/local/share/fonts/truetype/dejavu
            NO_DEFAULT_PATH
            DOC "A font file of ${VXM_TEST_FONT_PACKAGE}, which the tests use")
        if(${cache})
            list(APPEND fonts ${${cache}})
        else()
            list(APPEND missing "${file} (${VXM_TEST_FONT_PACKAGE})")
        endif()
    endforeach()
    set(VXM_TEST_FONTS ${fonts} PARENT_SCOPE)
    set(${variable} ${missing} PARENT_SCOPE)
endfunction()
