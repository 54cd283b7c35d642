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

# vxm_write_forward(<file> <header>)
# A header that includes <header>, rewritten only when it changes.
function(vxm_write_forward forward header)
    set(content "#include \"${header}\"\n")
    if(EXISTS ${forward})
        file(READ ${forward} old)
    else()
        set(old "")
    endif()
    if(NOT old STREQUAL content)
        file(WRITE ${forward} "${content}")
    endif()
endfunction()

# vxm_prune_forwards(<folder> <kept file>...)
# Removes the forwarding headers in <folder> that are not to be kept: a header
# gone from the sources, or out of a layer's sight, must not stay includable.
function(vxm_prune_forwards folder)
    file(GLOB existing ${folder}/*.h)
    foreach(file IN LISTS existing)
        if(NOT file IN_LIST ARGN)
            file(REMOVE ${file})
        endif()
    endforeach()
endfunction()

# vxm_add_library(<target> <include-prefix>
#                 DIRS <dir>... | LAYERS <folder>[:<lower>,...]...
#                 [LINK_PUBLIC <lib>...] [LINK_PRIVATE <lib>...]
#                 DESCRIPTION <text> REQUIRES <pkg-config modules>)
#
# Builds a shared library from every .cpp, .ui and .qrc in the given folders.
# Every header not ending in _p.h is public: the build tree gets a forwarding
# header include/<target>/<prefix>/<name>.h, an install puts the real one in
# <includedir>/<prefix>. Each library has an include root of its own, so that
# a library sees only the headers of those it links.
#
# With LAYERS, each folder (below the current source folder) is compiled on
# its own and sees only its own headers and those of the folders named after
# its colon, public and private, so that an include across the layers' order
# fails the build. One shared library still holds them all.
function(vxm_add_library target prefix)
    cmake_parse_arguments(L "" "DESCRIPTION"
        "DIRS;LAYERS;LINK_PUBLIC;LINK_PRIVATE;REQUIRES" ${ARGN})
    set(layers)
    foreach(entry IN LISTS L_LAYERS)
        string(REPLACE ":" ";" parts "${entry}")
        list(POP_FRONT parts layer)
        string(REPLACE "," ";" lower "${parts}")
        list(APPEND layers ${layer})
        set(lower_${layer} ${lower})
        list(APPEND L_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/${layer})
    endforeach()

    set(include_root ${VXM_INCLUDE_DIR}/${target})
    set(all_sources)
    set(all_public_headers)
    foreach(dir IN LISTS L_DIRS)
        file(GLOB dir_sources CONFIGURE_DEPENDS
             ${dir}/*.cpp ${dir}/*.ui ${dir}/*.qrc)
        file(GLOB dir_headers CONFIGURE_DEPENDS ${dir}/*.h)
        get_filename_component(dir_name ${dir} NAME)
        set(sources_${dir_name} ${dir_sources} ${dir_headers})
        set(public_${dir_name})
        foreach(header IN LISTS dir_headers)
            if(NOT header MATCHES "_p\\.h$")
                list(APPEND public_${dir_name} ${header})
            endif()
        endforeach()
        list(APPEND all_sources ${sources_${dir_name}})
        list(APPEND all_public_headers ${public_${dir_name}})
    endforeach()

    string(TOUPPER ${prefix} upper)
    set(export_header ${include_root}/${prefix}/${prefix}_export.h)

    if(layers)
        add_library(${target} SHARED)
        set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    else()
        add_library(${target} SHARED ${all_sources})
        vxm_autogen_follow_sources(${target})
        set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${L_DIRS}")
        target_include_directories(${target} PRIVATE ${include_root}/${prefix} ${L_DIRS})
        target_compile_options(${target} PRIVATE -Wall -Wextra)
        target_compile_definitions(${target} PRIVATE QT_NO_FOREACH)
    endif()
    add_library(Vxm::${target} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    if(DEFINED VXM_LIBRARY_INSTALL_RPATH)
        # The libraries lie side by side.
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "${VXM_LIBRARY_INSTALL_RPATH}")
    endif()
    target_link_libraries(${target} PUBLIC ${L_LINK_PUBLIC} PRIVATE ${L_LINK_PRIVATE})
    generate_export_header(${target}
        BASE_NAME ${upper}
        EXPORT_FILE_NAME ${export_header})

    set(forwards ${export_header})
    foreach(header IN LISTS all_public_headers)
        get_filename_component(name ${header} NAME)
        vxm_write_forward(${include_root}/${prefix}/${name} ${header})
        list(APPEND forwards ${include_root}/${prefix}/${name})
    endforeach()
    vxm_prune_forwards(${include_root}/${prefix} ${forwards})
    target_include_directories(${target}
        PUBLIC
            $<BUILD_INTERFACE:${include_root}>
            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

    foreach(layer IN LISTS layers)
        set(object ${target}_${layer})
        set(layer_root ${CMAKE_BINARY_DIR}/layers/${object})
        set(visible ${layer} ${lower_${layer}})
        set(dirs)
        set(forwards ${layer_root}/${prefix}/${prefix}_export.h)
        foreach(folder IN LISTS visible)
            if(NOT DEFINED sources_${folder})
                message(FATAL_ERROR "${target}: layer ${layer} names ${folder}, which is no layer")
            endif()
            list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
            foreach(header IN LISTS public_${folder})
                get_filename_component(name ${header} NAME)
                vxm_write_forward(${layer_root}/${prefix}/${name} ${header})
                list(APPEND forwards ${layer_root}/${prefix}/${name})
            endforeach()
        endforeach()
        vxm_write_forward(${layer_root}/${prefix}/${prefix}_export.h ${export_header})
        vxm_prune_forwards(${layer_root}/${prefix} ${forwards})

        add_library(${object} OBJECT ${sources_${layer}})
        vxm_autogen_follow_sources(${object})
        set_target_properties(${object} PROPERTIES
            POSITION_INDEPENDENT_CODE ON
            AUTOUIC_SEARCH_PATHS "${dirs}")
        # The objects end up in the shared library: export as it does.
        target_compile_definitions(${object} PRIVATE ${target}_EXPORTS QT_NO_FOREACH)
        target_compile_options(${object} PRIVATE -Wall -Wextra)
        target_include_directories(${object} PRIVATE ${layer_root} ${layer_root}/${prefix} ${dirs})
        target_link_libraries(${object} PRIVATE ${L_LINK_PUBLIC} ${L_LINK_PRIVATE})
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${object}>)
        set_property(TARGET ${target} APPEND PROPERTY VXM_LAYERS ${object})
    endforeach()

    install(TARGETS ${target} EXPORT VxmTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${all_public_headers} ${export_header}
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
