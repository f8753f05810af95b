# fish completion for quarlo

set -l no_action "not __fish_seen_argument -s h -l capture-area -l capture-window -l capture-screen -l preferences -l quit -l edit -l help -l version"
complete -c quarlo -f
complete -c quarlo -n $no_action -l capture-area -d 'Capture an area of the screen'
complete -c quarlo -n $no_action -l capture-window -d 'Capture a window'
complete -c quarlo -n $no_action -l capture-screen -d 'Capture the screen under the pointer'
complete -c quarlo -n "not __fish_seen_argument -s h -l preferences -l quit -l edit -l help -l version" -l delay -x -a '3 5 10' -d 'Wait before the capture, with a countdown'
complete -c quarlo -n "not __fish_seen_argument -s h -l preferences -l quit -l edit -l help -l version" -l output -r -F -d 'Write the capture to a file (- for standard output) and exit'
complete -c quarlo -n "not __fish_seen_argument -s h -l preferences -l quit -l edit -l help -l version" -l style -r -F -d 'Compose the capture with a style file'
complete -c quarlo -n "not __fish_seen_argument -s h -l preferences -l quit -l edit -l help -l version" -l clipboard -d 'With --output, also put the picture on the clipboard'
complete -c quarlo -n $no_action -l preferences -d 'Open the preferences'
complete -c quarlo -n $no_action -l quit -d 'Quit the running instance'
complete -c quarlo -n $no_action -l edit -r -F -d 'Open the editor on a picture file (- reads standard input)'
complete -c quarlo -n $no_action -s h -l help -d 'Show the options'
complete -c quarlo -n $no_action -l version -d 'Show the version'
complete -c quarlo -o platform -x -a 'xcb wayland offscreen' -d 'Window-system plugin'
complete -c quarlo -o display -x -d 'X display to use'
complete -c quarlo -o style -x -a 'Fusion Windows' -d 'Widget style'
complete -c quarlo -o stylesheet -r -F -d 'Style sheet file'
complete -c quarlo -o reverse -d 'Lay widgets out right to left'
