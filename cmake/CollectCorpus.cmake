# cmake -DCORPUS=<folder> -DGLOBS=<glob;...> -P CollectCorpus.cmake
# Copies every file the globs match into the corpus folder, which is made anew.
# Run at build time, so the globs see the generated asset tree.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
foreach(glob ${GLOBS})
    file(GLOB files LIST_DIRECTORIES false ${glob})
    if(files)
        file(COPY ${files} DESTINATION ${CORPUS})
    endif()
endforeach()
