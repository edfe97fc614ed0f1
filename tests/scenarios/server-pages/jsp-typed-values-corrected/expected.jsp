<%@ page language="java" contentType="text/html" %>
<HTML>
<HEAD><TITLE>Counter</TITLE></HEAD>
<BODY QXSSEVTMODEL="TRUE" QXPARAMS="QX1|V,shown,false,page,,NONE,boolean|V,level,-56,page,,NONE,byte">
<P>Counter</P>
</BODY>
</HTML>
