# English to French: EFXLAT32 and its data files, prefix "EF". The installation set puts them
# into the core feature's folder beside French-English (setup/set).
tralvex_direction(EF
    FOLDER en-fr
    ENGINES efxlat32
    FILES
        # name   file          kind         source
        dict     GENDICT.EF    dict         gendict.txt
        flex     FLEX.EF       flex         flex.txt
        prefix   PREFIX.EF     ef-prefix    prefix.txt
        grammar  GRAMMAR.EF    ef-grammar   grammar.txt
        names    NAMES.EF      ef-names     names.txt
        user     USERDICT.EF   dict         userdict.txt)
