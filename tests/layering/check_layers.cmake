# Compiles one line, an #include, per probe with the include paths of the
# probe's target (and the interface paths of the toolkit libraries it links,
# from PATHS_FILE) and checks whether the compiler found the header. Whatever
# the header itself includes may be missing: a probe looks only at whether its
# own header was found.
cmake_policy(SET CMP0007 NEW)
include(${PATHS_FILE})

# target, header, whether the target may include it
set(probes
    vxm_stdwidgets "<vxm/vxpushbutton.h>" yes
    vxm_stdwidgets "<vxmstyle/vxdesktop.h>" yes
    vxm_stdwidgets "<vxm/vxicon.h>" no
    vxm_stdwidgets "\"vxmapplication.h\"" no
    vxm_stdwidgets "<vxm/vxfiledialog.h>" no
    vxm_app "<vxm/vxpushbutton.h>" yes
    vxm_app "\"stdwidgets_p.h\"" yes
    vxm_app "<vxm/vxtabbar.h>" no
    vxm_app "<vxm/vxfileview.h>" no
    vxm_files "<vxm/vxicon.h>" yes
    vxm_files "\"vxicon_p.h\"" yes
    vxm_files "<vxm/vxtabbar.h>" no
    vxm_files "\"categoryselect.h\"" no
    vxm_widgets "<vxm/vxicon.h>" yes
    vxm_widgets "<vxm/vxfiledialog.h>" no
    vxm_widgets "\"vxfileview.h\"" no
    vxmstyle "<qpe/config.h>" yes
    vxmstyle "<vxm/vxicon.h>" no
    qpe "<vxmstyle/vxstyle.h>" no)

file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
set(count 0)
list(LENGTH probes length)
math(EXPR last "${length} - 1")
foreach(index RANGE 0 ${last} 3)
    math(EXPR header_index "${index} + 1")
    math(EXPR visible_index "${index} + 2")
    list(GET probes ${index} target)
    list(GET probes ${header_index} header)
    list(GET probes ${visible_index} visible)
    set(flags)
    foreach(dir IN LISTS ${target})
        if(dir)
            list(APPEND flags -I${dir})
        endif()
    endforeach()
    math(EXPR count "${count} + 1")
    set(source ${WORK_DIR}/probe${count}.cpp)
    file(WRITE ${source} "#include ${header}\n")
    execute_process(COMMAND ${CXX} -fsyntax-only ${flags} ${source}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" name "${header}")
    string(FIND "${out}${err}" "${name}: No such file" missing)
    if(visible AND NOT missing EQUAL -1)
        string(APPEND failures "  ${target} should see ${header}\n")
    elseif(NOT visible AND missing EQUAL -1)
        string(APPEND failures "  ${target} must not see ${header}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "Includes across the layers:\n${failures}")
endif()
message(STATUS "${count} include probes as expected")
