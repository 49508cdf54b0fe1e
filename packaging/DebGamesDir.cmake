# Run by cpack on the staged files before they are packed: a game's program goes to
# usr/games, as Debian keeps games. The program finds its data as ../share from there too.
file(GLOB_RECURSE programs LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/solitaire-collection")
foreach(program ${programs})
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/solitaire-collection")
  file(REMOVE_RECURSE "${bin}")
endforeach()
