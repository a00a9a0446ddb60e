# Installs the build tree BUILD_DIR into a fresh throw-away TREE with the prefix /usr, as the
# package lays it out.
if(NOT BUILD_DIR OR NOT TREE)
    message(FATAL_ERROR "usage: cmake -DBUILD_DIR=<build> -DTREE=<folder> -P install_tree.cmake")
endif()
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${TREE}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${TREE} failed: ${result}")
endif()
