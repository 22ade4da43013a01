# Russian to English: REXLAT32, the synthesis module REGENMOD that it loads, and their data
# files, prefix "RE". REGENMOD reads "grammar.re" and the same "FLEX.RE".
tralvex_direction(RE
    FOLDER ru-en
    ENGINES rexlat32 regenmod
    FILES
        # name   file          kind         source
        dict     GENDICT.RE    dict         gendict.txt
        flex     FLEX.RE       flex         flex.txt
        prefix   PREFIX.RE     re-prefix    prefix.txt
        tree     TREE.RE       re-tree      tree.txt
        lexadj   LEXADJ.RE     re-lexadj    lexadj.txt
        lexverb  LEXVERB.RE    re-lexverb   lexverb.txt
        grammar  grammar.re    re-grammar   grammar.txt
        user     USERDICT.RE   dict         userdict.txt)
