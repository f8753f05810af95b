# What a desktop and a distribution look for beside the programs: the launcher, the application
# icon in the hicolor theme, the AppStream metainfo, the manual pages and the shell completions.
# Every file is named after QUARLO_APP_ID where the desktop looks things up by id.

set(resources ${CMAKE_SOURCE_DIR}/resources)

install(FILES ${resources}/${QUARLO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resources}/${QUARLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: one SVG for every size, and PNGs drawn from it (tools/make-app-icons.sh) for the
# desktops and menus that want pixels.
install(FILES ${resources}/icons/app/${QUARLO_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${resources}/icons/app/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages, written in scdoc and compressed as man-db expects them.
find_program(SCDOC scdoc)
if(SCDOC)
    set(man_pages)
    foreach(page quarlo.1 quarlo-render.1)
        set(source ${CMAKE_SOURCE_DIR}/doc/man/${page}.scd)
        set(output ${CMAKE_BINARY_DIR}/man/${page}.gz)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
            COMMAND sh -c "${SCDOC} < \"$1\" | gzip -9n > \"$2\"" sh ${source} ${output}
            DEPENDS ${source} VERBATIM)
        list(APPEND man_pages ${output})
    endforeach()
    add_custom_target(man_pages ALL DEPENDS ${man_pages})
    install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(WARNING "scdoc not found: the manual pages are neither built nor installed")
endif()

# Shell completions where each shell looks for those of installed packages. Debian's zsh reads
# vendor-completions under /usr and site-functions under /usr/local; the prefix is only known at
# install time (a package installs into a staging folder ending in /usr).
set(completions ${resources}/completions)
install(FILES ${completions}/bash/quarlo ${completions}/bash/quarlo-render
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(CODE "
    set(zsh_dir site-functions)
    if(CMAKE_INSTALL_PREFIX MATCHES \"/usr$\")
        set(zsh_dir vendor-completions)
    endif()
    file(INSTALL \"${completions}/zsh/_quarlo\" \"${completions}/zsh/_quarlo-render\"
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${zsh_dir}\")
")
install(FILES ${completions}/fish/quarlo.fish ${completions}/fish/quarlo-render.fish
    DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
