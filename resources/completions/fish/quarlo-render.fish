# fish completion for quarlo-render

complete -c quarlo-render -l style -r -F -d 'JSON object of style fields'
complete -c quarlo-render -l on-screen -d 'Draw as the editor canvas shows it'
complete -c quarlo-render -l scale -x -d 'Pixels per point for --on-screen'
complete -c quarlo-render -s h -l help -d 'Show the usage text and every style field'
complete -c quarlo-render -l version -d 'Show the version'
