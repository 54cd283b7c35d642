# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... [-DMAKE=...] -P configure_parts.cmake
#
# The optional parts stay optional: without Google Benchmark, and with
# BUILD_TESTING off, the tree configures and says what it leaves out. With
# make, which unlike Ninja makes no folders for a step's outputs, the custom
# steps that write into folders of their own build from a clean tree.
file(REMOVE_RECURSE ${WORK_DIR})

function(configure dir)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configure ${ARGN} failed (${result}):\n${out}\n${err}")
    endif()
    set(configure_output "${out}" PARENT_SCOPE)
endfunction()

function(expect pattern)
    if(NOT configure_output MATCHES "${pattern}")
        message(FATAL_ERROR "expected \"${pattern}\" in:\n${configure_output}")
    endif()
endfunction()

configure(${WORK_DIR}/notests -G ${GENERATOR} -DBUILD_TESTING=OFF)
expect("Vxm leaves out: tests \\(BUILD_TESTING is off\\)")
configure(${WORK_DIR}/notests -DBUILD_TESTING=ON -DVXM_BUILD_TESTS=OFF)
expect("Vxm leaves out: tests \\(VXM_BUILD_TESTS is off\\)")

if(MAKE)
    set(dir ${WORK_DIR}/make)
    configure(${dir} -G "Unix Makefiles" -DCMAKE_MAKE_PROGRAM=${MAKE}
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
else()
    set(dir ${WORK_DIR}/nobenchmarks)
    configure(${dir} -G ${GENERATOR} -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
endif()
expect("Vxm builds: libraries, tools, gallery, tests\n")
expect("Vxm leaves out: benchmarks \\(Google Benchmark not found")
if(MAKE)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}
            --target vxm-translations appframe_fixtures
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "make failed (${result}):\n${out}\n${err}")
    endif()
else()
    message(STATUS "make not found: the build with it is not tried")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
