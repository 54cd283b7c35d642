file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}\n${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${APP_SOURCE_DIR} -B ${WORK_DIR}/app -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/app)

# The installed data tree is found beside the installed libraries.
set(ENV{HOME} ${WORK_DIR})
run(${WORK_DIR}/app/linkcheck)
string(STRIP "${run_output}" qpedir)
file(REAL_PATH ${prefix}/share/vxm expected)
file(REAL_PATH ${qpedir} actual)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "installed qpeDir() is ${actual}, expected ${expected}")
endif()

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(pkg-config --cflags --libs vxm)
if(NOT run_output MATCHES "-lvxm" OR NOT run_output MATCHES "-lvxmstyle")
    message(FATAL_ERROR "pkg-config vxm gave: ${run_output}")
endif()
message(STATUS "installed, linked and ran against ${prefix}")
