# English to Russian: ERXLAT32 and its data files, prefix "ER".
tralvex_direction(ER
    FOLDER en-ru
    ENGINES erxlat32
    FILES
        # name   file          kind         source
        dict     GENDICT.ER    dict         gendict.txt
        flex     FLEX.ER       flex         flex.txt
        prefix   PREFIX.ER     er-prefix    prefix.txt
        grammar  GRAMMAR.ER    er-grammar   grammar.txt
        user     USERDICT.ER   dict         userdict.txt)
