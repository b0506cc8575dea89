# Lays the game out as a distribution packages it. The program finds its data from its own place
# (app/installation.cpp), so any prefix works.
include(GNUInstallDirs)
set(OMBRILA_APP_ID com.example.Ombrila)

install(TARGETS ombrila RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${OMBRILA_RESOURCES} ${OMBRILA_BACKEND} DESTINATION ${CMAKE_INSTALL_DATADIR}/ombrila)
install(FILES desktop/${OMBRILA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/${OMBRILA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES content/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${OMBRILA_APP_ID}.svg)
# The window's icon, which tools/atlas draws from content/icon.svg.
install(FILES ${OMBRILA_RESOURCES}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${OMBRILA_APP_ID}.png)
