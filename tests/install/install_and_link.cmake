# cmake -DBUILD_DIR=... -DWORK_DIR=... ... -P install_and_link.cmake
# (see CMakeLists.txt for the variables)
file(REMOVE_RECURSE ${WORK_DIR})
set(staged ${WORK_DIR}/staged)
set(prefix ${WORK_DIR}/moved)
# Every program runs in the test's folder, which holds the style's key file:
# its shared images then get a key of their own, removed at the end, instead
# of the key that every toolkit process without that file shares.
set(run_dir ${RUN_DIR})
set(ENV{HOME} ${WORK_DIR}/home)
file(MAKE_DIRECTORY $ENV{HOME})
# Nothing but the programs' own run paths may find the libraries.
unset(ENV{LD_LIBRARY_PATH})

function(remove_style_segment)
    execute_process(COMMAND ${IPCREMOVE} ${run_dir}/vxmstyle.shm)
endfunction()

function(fail)
    remove_style_segment()
    message(FATAL_ERROR ${ARGN})
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${run_dir}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        fail("failed (${result}): ${ARGN}\n${out}\n${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_path what actual expected)
    file(REAL_PATH ${actual} actual)
    file(REAL_PATH ${expected} expected)
    if(NOT actual STREQUAL expected)
        fail("${what} is ${actual}, expected ${expected}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged})
# Whatever the installed files find, they find relative to themselves.
file(RENAME ${staged} ${prefix})

# The installed programs start from the moved prefix (on a loader failure
# qcop would never get as far as its usage text).
execute_process(COMMAND ${prefix}/${BINDIR}/qcop --help WORKING_DIRECTORY ${run_dir}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out MATCHES "CHANNEL")
    fail("qcop --help failed (${result}):\n${out}\n${err}")
endif()
if(GALLERY)
    set(shots ${WORK_DIR}/screenshots)
    run(${prefix}/${BINDIR}/vxm-gallery --screenshot ${shots})
    file(GLOB pages ${shots}/*.png)
    if(NOT pages)
        fail("vxm-gallery --screenshot wrote no pages to ${shots}:\n${run_output}")
    endif()
endif()

# An application built with CMake against the moved prefix; its data tree is
# found beside the libraries.
run(${CMAKE_COMMAND} -S ${APP_SOURCE_DIR} -B ${WORK_DIR}/app -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=${APP_CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/app)
run(${WORK_DIR}/app/linkcheck)
string(STRIP "${run_output}" qpedir)
expect_path("installed qpeDir()" ${qpedir} ${prefix}/share/vxm)

# One that needs libvxm alone: libvxm must bring libvxmstyle and libqpe.
run(readelf -d ${WORK_DIR}/app/vxmonly)
if(run_output MATCHES "libvxmstyle|libqpe" OR NOT run_output MATCHES "libvxm\\.so")
    fail("vxmonly should need libvxm alone:\n${run_output}")
endif()
run(${WORK_DIR}/app/vxmonly)

# The same with pkg-config, which must see the moved prefix.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(${PKG_CONFIG} --variable=prefix vxm)
string(STRIP "${run_output}" pc_prefix)
expect_path("pkg-config's prefix" ${pc_prefix} ${prefix})
run(${PKG_CONFIG} --variable=libdir vxm)
string(STRIP "${run_output}" pc_libdir)
run(${PKG_CONFIG} --cflags --libs vxm)
if(NOT run_output MATCHES "-lvxm( |$)" OR NOT run_output MATCHES "-lvxmstyle")
    fail("pkg-config vxm gave: ${run_output}")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${run_output}")
separate_arguments(app_flags UNIX_COMMAND "${APP_CXX_FLAGS}")
run(${CXX} -std=c++17 -fPIC ${app_flags} -o ${WORK_DIR}/vxmonly-pc ${APP_SOURCE_DIR}/vxmonly.cpp
    ${pc_flags} -Wl,--as-needed -Wl,-rpath,${pc_libdir})
run(${WORK_DIR}/vxmonly-pc)

remove_style_segment()
message(STATUS "installed into ${staged}, moved to ${prefix}, ran and linked against it")
