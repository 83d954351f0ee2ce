# Redraws the pictures and icons into OUT and compares them byte for byte
# with the files in RESOURCES.
#   cmake -DPYTHON=python3 -DRESOURCES=<src>/resources -DOUT=<dir> -P compare_redrawn_pictures.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PYTHON} ${RESOURCES}/draw_pictures.py --out ${OUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "draw_pictures.py failed: ${status}")
endif()

# Both ways: every drawn file is committed as drawn, and every committed
# drawing is still drawn.
file(GLOB drawn RELATIVE ${OUT} ${OUT}/*)
file(GLOB committed RELATIVE ${RESOURCES}
  ${RESOURCES}/*.bmp ${RESOURCES}/*.ico ${RESOURCES}/lagoral-icon*)
set(problems)
foreach(name IN LISTS drawn)
  if(NOT EXISTS ${RESOURCES}/${name})
    list(APPEND problems "${name} is drawn but not committed")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${RESOURCES}/${name}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      list(APPEND problems "${name} differs from its drawing (new drawing: ${OUT}/${name})")
    endif()
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST drawn)
    list(APPEND problems "${name} is committed but no longer drawn")
  endif()
endforeach()
if(NOT drawn)
  list(APPEND problems "nothing was drawn")
endif()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Pictures out of date (redraw with resources/draw_pictures.py):\n  ${text}")
endif()
list(LENGTH drawn count)
message(STATUS "${count} files redrawn, all identical")
