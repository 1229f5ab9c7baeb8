# The program carries its pictures and sounds, so only the desktop's own files go with it.
include(GNUInstallDirs)

set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS brindle-duel)
install(FILES assets/brindle-duel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES $<TARGET_PROPERTY:assets,ICON_PNG>
    DESTINATION ${icons}/256x256/apps RENAME brindle-duel.png)
install(FILES $<TARGET_PROPERTY:assets,ICON_SVG>
    DESTINATION ${icons}/scalable/apps RENAME brindle-duel.svg)
